#include "KORPrintRepImage.h"

#include "KOROffscreenRenderer.h"
#include "KORPixelImage.h"
#include "KORPrintView.h"

namespace
{
constexpr std::array<uint8_t, 3> PrintWhiteSupport{255, 255, 255};
}

bool KORStartPrintRenderer()
{
  return KOROffscreenRenderer::Get().Start();
}

std::unique_ptr<KORPixelImage> KORPrint3DRepImage(const KORRep* iRep, int iWidth, int iHeight)
{
  if (!iRep)
    return nullptr;
  return KOROffscreenRenderer::Get().Render(*iRep, false, nullptr, iWidth, iHeight, PrintWhiteSupport);
}

std::unique_ptr<KORPixelImage> KORPrint3DRepImage(const KORRep* iRep, int iWidth, int iHeight, const KORPrintView& iView)
{
  if (!iRep)
    return nullptr;
  return KOROffscreenRenderer::Get().Render(*iRep, false, &iView, iWidth, iHeight, PrintWhiteSupport);
}

std::unique_ptr<KORPixelImage> KORPrint2DRepImage(const KORRep* iRep, int iWidth, int iHeight, std::array<uint8_t, 3> iSupport)
{
  if (!iRep)
    return nullptr;
  return KOROffscreenRenderer::Get().Render(*iRep, true, nullptr, iWidth, iHeight, iSupport);
}
