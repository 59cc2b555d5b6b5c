/*
 * Holds the installed translator and expands numbered placeholders.
 */
#include "lang/tr.h"

namespace hana {

namespace {

// Null until SetTranslator runs; while it is null, Tr returns the source.
Translator g_translator = nullptr;

}  // namespace

void SetTranslator(Translator translator) {
    g_translator = translator;
}

std::string Tr(const char* context, const char* source) {
    return g_translator != nullptr ? g_translator(context, source) : std::string(source);
}

std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Only one digit is read, so %10 is %1 followed by 0, and %0 stays literal.
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A placeholder beyond the arguments given is copied as it stands; for example, %2と%1
            // with a, b gives bとa.
            if (n < args.size()) {
                out += *(args.begin() + n);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace hana
