# cmake -DPROGRAM=file -DFORBIDDEN=text -P CheckNoSymbols.cmake: fails when the program's symbol
# table names anything that contains the text (after demangling).
execute_process(COMMAND nm -C "${PROGRAM}" OUTPUT_VARIABLE symbols RESULT_VARIABLE status ERROR_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot read the symbols of ${PROGRAM}")
endif()
string(FIND "${symbols}" "${FORBIDDEN}" at)
if(NOT at EQUAL -1)
  string(SUBSTRING "${symbols}" ${at} 120 sample)
  file(REMOVE "${PROGRAM}")
  message(FATAL_ERROR "${PROGRAM} holds code it must not link: ${sample}")
endif()
