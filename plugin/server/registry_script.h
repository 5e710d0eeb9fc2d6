// The scripts that say what the DLL puts into the registry:
//
//     script = "HKCR" body
//     body   = "{" { "val" name "=" "s" text | key } "}"
//     key    = [ "NoRemove" | "ForceRemove" ] name [ "=" "s" text ] [ body ]
//
// A name or text is a word, or anything between single quotes. One that is exactly a placeholder,
// such as '%MODULE%', is replaced once it has been read, so no replacement can act as script.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tintora::plugin {

/// What unregistering does with a key.
enum class KeyRemoval {
    IfEmpty,    ///< Deletes it, unless somebody else has put keys beneath it.
    Never,      ///< NoRemove: it is the system's.
    WholeTree,  ///< ForceRemove: deletes all of it, and registering starts by doing the same.
};

struct RegistryKey {
    std::wstring name;
    KeyRemoval removal = KeyRemoval::IfEmpty;
    std::map<std::wstring, std::wstring> values;  ///< The default value has an empty name.
    std::vector<RegistryKey> subkeys = {};
};

using ScriptReplacements = std::map<std::string_view, std::wstring>;

/// The keys to go under HKEY_CLASSES_ROOT, or nothing if the script is malformed. It is ASCII.
std::optional<std::vector<RegistryKey>> ParseRegistryScript(std::string_view script,
                                                            const ScriptReplacements& replacements);

}  // namespace tintora::plugin
