/*
 * Chooses the paper: A4 when the environment setting says a4, in any letter case, and letter
 * otherwise.
 */
#include "platform/printer/PageFormat.h"

#include <cstdlib>
#include <strings.h>

namespace printer {

Paper paperFromEnvironment()
{
    const char* value = std::getenv("PLOTWELL_PAPER");
    if (value && strcasecmp(value, "a4") == 0) return Paper::a4;
    return Paper::letter;
}

} // namespace printer
