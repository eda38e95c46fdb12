# cmake -DPROGRAM=file -DFORBIDDEN=text[,text...] [-DOWNED=ns[,ns...] -DSHARED=library] -P CheckNoSymbols.cmake:
# fails (and removes the program) when the program's symbol table names anything that contains
# one of the FORBIDDEN texts (after demangling), or holds code of one of the OWNED namespaces
# (a function, variable, guard, vtable or type information of that namespace itself, not a
# parameter of that type) that the SHARED library does not define.
execute_process(COMMAND nm -C "${PROGRAM}" OUTPUT_VARIABLE symbols RESULT_VARIABLE status ERROR_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot read the symbols of ${PROGRAM}")
endif()
function(refuse sample)
  file(REMOVE "${PROGRAM}")
  message(FATAL_ERROR "${PROGRAM} holds code it must not link: ${sample}")
endfunction()

string(REPLACE "," ";" forbidden "${FORBIDDEN}")
foreach(text IN LISTS forbidden)
  string(FIND "${symbols}" "${text}" at)
  if(NOT at EQUAL -1)
    string(SUBSTRING "${symbols}" ${at} 120 sample)
    refuse("${sample}")
  endif()
endforeach()

if(OWNED)
  # The defined names, without address, kind and the words naming a guard, a table or a thunk;
  # those of the owned namespaces that the shared library does not define are refused.
  string(REPLACE "," "|" owned "${OWNED}")
  set(shared /dev/null)
  if(SHARED)
    set(shared "${SHARED}")
  endif()
  set(script [=[
export LC_ALL=C
names() {
  nm -C --defined-only "$1" 2>/dev/null |
    sed -E 's/^[0-9a-f]+ [A-Za-z] //; s/^(guard variable for|vtable for|typeinfo for|typeinfo name for|VTT for|non-virtual thunk to|virtual thunk to) //' |
    sort -u
}
comm -23 <(names "$1" | grep -E "^($3)::") <(names "$2")
]=])
  execute_process(COMMAND bash -c "${script}" check "${PROGRAM}" "${shared}" "${owned}"
                  OUTPUT_VARIABLE own RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot compare the symbols of ${PROGRAM} and ${shared}")
  endif()
  if(NOT own STREQUAL "")
    string(SUBSTRING "${own}" 0 240 sample)
    refuse("${sample}")
  endif()
endif()
