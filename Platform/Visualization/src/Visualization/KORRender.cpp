#include "KORRender.h"

#include "KOR2DLineGP.h"
#include "KOR2DMarkerGP.h"
#include "KORDynamicGP.h"

void KORRender::Draw2DPolyline(const float* iPoints, int iCount, int iLast)
{
  if (!iPoints || iCount < 1)
    return;
  _polylines.push_back(Polyline{std::vector<float>(iPoints, iPoints + 2 * iCount), iLast, _current});
}

void KORRender::Draw2DMarker(const float* iPoints, int iCount, int iSymbol)
{
  if (!iPoints || iCount < 1)
    return;
  _markers.push_back(Markers{std::vector<float>(iPoints, iPoints + 2 * iCount), iSymbol, _current});
}

void KORRender::DrawAnnotationText2D(const KORUnicodeString& iText, float iX, float iY, AnchorPoint iAnchor, int iMode)
{
  _texts.push_back(Text{iX, iY, iText, iAnchor, iMode, _current});
}

void KORRender::Draw2DPrimitive(KORGraphicPrimitive* iPrimitive)
{
  if (!iPrimitive)
    return;
  switch (iPrimitive->GetType())
  {
  case KORGraphicPrimitive::Type::Line2D:
  {
    const auto* line = static_cast<const KOR2DLineGP*>(iPrimitive);
    Draw2DPolyline(line->GetPoints().data(), line->GetPointCount(), line->GetLastFlag());
    break;
  }
  case KORGraphicPrimitive::Type::Marker2D:
  {
    const auto* markers = static_cast<const KOR2DMarkerGP*>(iPrimitive);
    Draw2DMarker(markers->GetPoints().data(), markers->GetPointCount(), markers->GetSymbol());
    break;
  }
  case KORGraphicPrimitive::Type::Dynamic2D:
    static_cast<KORDynamicGP*>(iPrimitive)->ImmediateDraw(*this, nullptr, nullptr);
    break;
  default:
    break;
  }
}

void KORRender::Clear()
{
  _polylines.clear();
  _markers.clear();
  _texts.clear();
  _current = KORGraphicAttributeSet();
}
