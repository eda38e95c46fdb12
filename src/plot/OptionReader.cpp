#include "plot/OptionReader.h"

#include <cstring>

OptionReader::OptionReader(int argc, char** argv, const char* optionText, std::FILE* complaints)
    : m_argc(argc), m_argv(argv), m_optionText(optionText), m_complaints(complaints)
{
}

void OptionReader::complain()
{
    std::fprintf(m_complaints, "%s: %s\n", "get command line option", "Invalid argument");
}

int OptionReader::next()
{
    for (;;) {
        m_value = nullptr;
        if (!m_position || !*m_position) {
            if (m_index >= m_argc) return -1;
            const char* argument = m_argv[m_index];
            if (argument[0] != '-') return -1;
            if (argument[1] == '\0' || argument[1] == '-') {
                ++m_index;
                return -1;
            }
            m_position = argument + 1;
            ++m_index;
        }
        const char letter = *m_position++;
        const char* known = letter == ':' ? nullptr : std::strchr(m_optionText, letter);
        if (!known || known[1] != ':') {
            complain();
            continue;
        }
        if (*m_position) {
            m_value = m_position;
            m_position = nullptr;
            return static_cast<unsigned char>(letter);
        }
        m_position = nullptr;
        if (m_index >= m_argc) {
            complain();
            continue;
        }
        m_value = m_argv[m_index++];
        return static_cast<unsigned char>(letter);
    }
}
