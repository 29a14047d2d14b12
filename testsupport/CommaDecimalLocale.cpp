#include "CommaDecimalLocale.h"

#include <clocale>
#include <cstring>

CommaDecimalLocale::CommaDecimalLocale()
{
    const char* previous = std::setlocale(LC_ALL, nullptr);
    m_previous = previous ? previous : "C";
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
    {
        if (!std::setlocale(LC_ALL, name))
            continue;
        const std::lconv* conv = std::localeconv();
        if (conv && std::strcmp(conv->decimal_point, ",") == 0)
        {
            m_active = true;
            return;
        }
    }
    std::setlocale(LC_ALL, m_previous.c_str());
}

CommaDecimalLocale::~CommaDecimalLocale()
{
    std::setlocale(LC_ALL, m_previous.c_str());
}

std::string CommaDecimalLocale::Missing() const
{
    return "no comma-decimal locale (de_DE.UTF-8) on this machine; scripts/setup.sh generates it";
}
