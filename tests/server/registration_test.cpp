#include <optional>
#include <vector>

#include "tests/server/server_test.h"

namespace tintora::test {
namespace {

const std::wstring Clsid = L"{8D54BB99-D639-4336-9C3A-17F2D0EAAFA0}";
const std::wstring AppId = L"{ACAF85B7-77AC-4216-8630-505204DE9DC7}";
const std::wstring LibId = L"{EEBFFE65-66AC-4F0A-BD8C-F85E8FCFEA2F}";
const std::wstring Iid = L"{9470BBBC-F37F-47CA-9FA5-F130E9605875}";
const std::wstring Description = L"Kestrevane Tintora plugin";

struct Entry {
    std::wstring key;
    std::wstring value;
    const wchar_t* name = nullptr;
};

std::vector<Entry> EntriesFor(const std::wstring& dll) {
    const std::wstring classKey = L"CLSID\\" + Clsid;
    return {
        {L"AppID\\" + AppId, L"TintoraPlugin"},
        {L"AppID\\TintoraPlugin.DLL", AppId, L"AppID"},
        {L"AppID\\" + Clsid, L"", L"DllSurrogate"},
        {L"TintoraPlugin.CoTintora.1", Description},
        {L"TintoraPlugin.CoTintora.1\\CLSID", Clsid},
        {L"TintoraPlugin.CoTintora", Description},
        {L"TintoraPlugin.CoTintora\\CLSID", Clsid},
        {L"TintoraPlugin.CoTintora\\CurVer", L"TintoraPlugin.CoTintora.1"},
        {classKey, Description},
        {classKey, Clsid, L"AppID"},
        {classKey + L"\\ProgID", L"TintoraPlugin.CoTintora.1"},
        {classKey + L"\\VersionIndependentProgID", L"TintoraPlugin.CoTintora"},
        {classKey + L"\\InprocServer32", dll},
        {classKey + L"\\InprocServer32", L"Free", L"ThreadingModel"},
        {classKey + L"\\TypeLib", LibId},
        {L"TypeLib\\" + LibId + L"\\1.0", L"TintoraPlugin 1.0 Type Library"},
        {L"Interface\\" + Iid + L"\\ProxyStubClsid32", Iid},
        {L"CLSID\\" + Iid + L"\\InprocServer32", dll},
    };
}

std::optional<std::wstring> Read(const Entry& entry) {
    wchar_t text[2048];
    DWORD size = sizeof text;
    if (RegGetValueW(HKEY_CLASSES_ROOT, entry.key.c_str(), entry.name, RRF_RT_REG_SZ, nullptr, text, &size) !=
        0) {
        return std::nullopt;
    }
    return text;
}

bool KeyExists(const std::wstring& name) {
    HKEY key = nullptr;
    return RegOpenKeyExW(HKEY_CLASSES_ROOT, name.c_str(), 0, KEY_READ, &key) == 0 && RegCloseKey(key) == 0;
}

void CreateKey(const std::wstring& name) {
    ASSERT_EQ(RegSetKeyValueW(HKEY_CLASSES_ROOT, name.c_str(), nullptr, REG_SZ, L"", sizeof(wchar_t)), 0);
}

void CheckRegistration(const std::wstring& path) {
    const LoadedDll dll(path);
    ASSERT_EQ(dll.Call("DllRegisterServer"), S_OK);
    for (const Entry& entry : EntriesFor(path)) EXPECT_EQ(Read(entry), entry.value) << entry.key.c_str();

    ITypeLib* library = nullptr;
    ASSERT_EQ(LoadRegTypeLib(LIBID_TINTORALib, 1, 0, LOCALE_NEUTRAL, &library), S_OK);
    library->Release();

    if (path.size() < MAX_PATH) {  // Wine's COM loads no server from a longer one.
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        EXPECT_TRUE(CreateTintora<ITintora>(IID_ITintora));
        CoUninitialize();
    }

    ASSERT_EQ(dll.Call("DllUnregisterServer"), S_OK);
    for (const Entry& entry : EntriesFor(path)) EXPECT_FALSE(KeyExists(entry.key)) << entry.key.c_str();
    EXPECT_TRUE(KeyExists(L"CLSID") && KeyExists(L"AppID"));
}

/// Copies the DLL into folders of these names, one inside the other.
std::wstring CopyOfDll(const std::vector<std::wstring>& folders) {
    const std::wstring anyLength = L"\\\\?\\";
    std::wstring path = BuildFolder() + L"tests\\server\\";
    for (const std::wstring& folder : folders) {
        path += folder + L"\\";
        CreateDirectoryW((anyLength + path).c_str(), nullptr);
    }
    path += L"TintoraPlugin.dll";
    EXPECT_TRUE(CopyFileW(BuiltDll().c_str(), (anyLength + path).c_str(), FALSE));
    return path;
}

TEST(Registration, AddsItsKeysAndRemovesThemAgain) {
    CheckRegistration(BuiltDll());
}

TEST(Registration, TakesTheModulePathAsData) {
    CheckRegistration(CopyOfDll({L"O'Neil' } 100% %APPID% f\u00E4rg \u8272"}));
}

TEST(Registration, DoesNotCutALongPathShort) {
    CheckRegistration(CopyOfDll({std::wstring(200, L'a'), std::wstring(200, L'b'), std::wstring(200, L'c')}));
}

TEST(Registration, ClearsItsOwnKeysButSparesThoseOfOthers) {
    const std::wstring stale = L"CLSID\\" + Clsid + L"\\LocalServer32";
    const std::wstring foreign = L"TintoraPlugin.CoTintora\\SomebodyElses";
    CreateKey(stale);
    CreateKey(foreign);

    const LoadedDll dll(BuiltDll());
    ASSERT_EQ(dll.Call("DllRegisterServer"), S_OK);
    EXPECT_FALSE(KeyExists(stale));
    ASSERT_EQ(dll.Call("DllUnregisterServer"), S_OK);
    EXPECT_TRUE(KeyExists(foreign));
    RegDeleteTreeW(HKEY_CLASSES_ROOT, L"TintoraPlugin.CoTintora");
}

}  // namespace
}  // namespace tintora::test
