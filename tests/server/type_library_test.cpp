#include <map>

#include "tests/server/server_test.h"

namespace tintora::test {
namespace {

using TypeLibraryTest = RegisteredServerTest;

/// The bytes of a record, the enumerators of an enumeration, the slots of an interface, and the
/// interfaces of a class.
std::map<std::wstring, int> SizesOfTypes(ITypeLib& library) {
    std::map<std::wstring, int> sizes;
    for (UINT i = 0; i < library.GetTypeInfoCount(); ++i) {
        ITypeInfo* info = nullptr;
        TYPEATTR* type = nullptr;
        BSTR name = nullptr;
        EXPECT_EQ(library.GetTypeInfo(i, &info), S_OK);
        EXPECT_EQ(info->GetTypeAttr(&type), S_OK);
        EXPECT_EQ(info->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr), S_OK);
        if (type->typekind == TKIND_RECORD) sizes[name] = static_cast<int>(type->cbSizeInstance);
        if (type->typekind == TKIND_ENUM) sizes[name] = type->cVars;
        if (type->typekind == TKIND_INTERFACE) sizes[name] = type->cbSizeVft / 8;
        if (type->typekind == TKIND_COCLASS) sizes[name] = type->cImplTypes;
        SysFreeString(name);
        info->ReleaseTypeAttr(type);
        info->Release();
    }
    return sizes;
}

TEST_F(TypeLibraryTest, DescribesWhatTheHostExpects) {
    ITypeLib* loaded = nullptr;
    ASSERT_EQ(LoadRegTypeLib(LIBID_TINTORALib, 1, 0, LOCALE_NEUTRAL, &loaded), S_OK);
    const ComPtr<ITypeLib> library(loaded);

    const std::map<std::wstring, int> expected = {
        {L"CoTintora", 2},      {L"ITintora", 7},        {L"IQPlugin", 6},
        {L"IQFrame", 20},       {L"QG_COLOR_PARAM", 40}, {L"QG_BRIGHT_CONT_PARAM", 40},
        {L"Q_AV_PROPS", 2144},  {L"Q_VID_PROPS", 48},    {L"Q_AUD_PROPS", 16},
        {L"Q_ANC_DATA", 2076},  {L"Q_TIME", 48},         {L"Q_AUDIO_LOUDNESS", 1036},
        {L"Q_TIMECODE", 24},    {L"tagRECT", 16},        {L"eQFCC", 16},
        {L"eQVideoFormat", 82}, {L"eQInterlace", 6},     {L"eQScaleType", 5},
        {L"eQ3DFormat", 8},     {L"eQANCFlags", 2},      {L"eQTimecodeFlags", 30},
        {L"eQFrameFlags", 44},  {L"eQFrameClone", 9},
    };
    EXPECT_EQ(SizesOfTypes(*library), expected);
}

}  // namespace
}  // namespace tintora::test
