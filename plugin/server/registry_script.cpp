#include "plugin/server/registry_script.h"

#include <algorithm>
#include <utility>

namespace tintora::plugin {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

/// Each Read function returns false at the first thing that is out of place.
class ScriptReader {
public:
    ScriptReader(std::string_view script, const ScriptReplacements& replacements)
        : rest_(script), replacements_(replacements) {}

    bool ReadScript(RegistryKey& root) {
        return Accept("HKCR") && Accept("{") && ReadBody(root) && NextWord().empty();
    }

private:
    /// From after the opening brace.
    bool ReadBody(RegistryKey& key) {
        while (!Accept("}")) {
            if (Accept("val")) {
                std::wstring name;
                if (!ReadText(name) || !Accept("=") || !ReadValue(key.values[name])) return false;
            } else if (!ReadKey(key.subkeys.emplace_back())) {
                return false;
            }
        }
        return true;
    }

    bool ReadKey(RegistryKey& key) {
        if (Accept("NoRemove")) key.removal = KeyRemoval::Never;
        if (Accept("ForceRemove")) key.removal = KeyRemoval::WholeTree;
        if (!ReadText(key.name)) return false;
        if (Accept("=") && !ReadValue(key.values[L""])) return false;
        return !Accept("{") || ReadBody(key);
    }

    bool ReadValue(std::wstring& value) { return Accept("s") && ReadText(value); }

    bool ReadText(std::wstring& text) {
        std::string_view token = NextWord();
        if (token.empty()) return false;
        size_t length = token.size();
        if (token.front() == '\'') {
            const size_t closingQuote = rest_.find('\'', 1);
            if (closingQuote == std::string_view::npos) return false;
            token = rest_.substr(1, closingQuote - 1);
            length = closingQuote + 1;
        }
        rest_.remove_prefix(length);

        const auto replacement = replacements_.find(token);
        text = replacement != replacements_.end() ? replacement->second
                                                  : std::wstring(token.begin(), token.end());
        return true;
    }

    bool Accept(std::string_view word) {
        if (NextWord() != word) return false;
        rest_.remove_prefix(word.size());
        return true;
    }

    /// Skips the blanks before it, but leaves the word itself unread.
    std::string_view NextWord() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(Blanks), rest_.size()));
        return rest_.substr(0, rest_.find_first_of(Blanks));
    }

    std::string_view rest_;
    const ScriptReplacements& replacements_;
};

}  // namespace

std::optional<std::vector<RegistryKey>> ParseRegistryScript(std::string_view script,
                                                            const ScriptReplacements& replacements) {
    RegistryKey root;
    if (!ScriptReader(script, replacements).ReadScript(root)) return std::nullopt;
    return std::move(root.subkeys);
}

}  // namespace tintora::plugin
