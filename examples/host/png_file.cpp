/*
 * Writes one picture as a PNG through the Windows Imaging Component. A stream opened on the file
 * feeds the encoder, and the encoder hands out the one frame that takes the pixels. Each COM
 * result goes through the same check and message, so a failed step is reported like any other.
 */
#include "examples/host/png_file.h"

#include "examples/host/host.h"

#include <wincodec.h>

namespace tintora::example {

void WritePngFile(const std::wstring& name, unsigned width, unsigned height, std::span<uint8_t> pixels) {
    const std::string complaint = "cannot write the picture";
    const auto check = [&](HRESULT result) { Check(result, complaint); };
    const auto imaging =
        CreateInstance<IWICImagingFactory>(CLSID_WICImagingFactory, IID_IWICImagingFactory, complaint);

    IWICStream* newStream = nullptr;
    check(imaging->CreateStream(&newStream));
    const platform::ComPtr<IWICStream> stream(newStream);
    check(stream->InitializeFromFilename(name.c_str(), GENERIC_WRITE));

    const auto encoder =
        CreateInstance<IWICBitmapEncoder>(CLSID_WICPngEncoder, IID_IWICBitmapEncoder, complaint);
    check(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache));
    IWICBitmapFrameEncode* newFrame = nullptr;
    check(encoder->CreateNewFrame(&newFrame, nullptr));
    const platform::ComPtr<IWICBitmapFrameEncode> frame(newFrame);

    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    check(frame->Initialize(nullptr));
    check(frame->SetSize(width, height));
    check(frame->SetPixelFormat(&format));
    // Rows have no padding, so the stride is 3 bytes a pixel: a width of 5 gives 15.
    check(frame->WritePixels(height, 3 * width, static_cast<UINT>(pixels.size()), pixels.data()));
    // The frame has to be committed before the encoder, whose own commit finishes the file.
    check(frame->Commit());
    check(encoder->Commit());
}

}  // namespace tintora::example
