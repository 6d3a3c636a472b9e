#include "KOR2DViewer.h"

#include "KORRep.h"

#include <algorithm>
#include <cmath>

namespace
{
KOR2DViewer* sCurrentViewer = nullptr;

bool Contains(const std::vector<KORRep*>& iReps, const KORRep* iRep)
{
  return std::find(iReps.begin(), iReps.end(), iRep) != iReps.end();
}
} // namespace

KOR2DViewer::KOR2DViewer(KORDialog* iParent, const char* iName, int iWidth, int iHeight)
  : KORDialog(iParent, iName), _width(std::max(iWidth, 0)), _height(std::max(iHeight, 0))
{
  sCurrentViewer = this;
}

KOR2DViewer::~KOR2DViewer()
{
  if (sCurrentViewer == this)
    sCurrentViewer = nullptr;
}

const char* KOR2DViewer::VIEWER_UPDATE() { return "KOR2DViewerVIEWER_UPDATE"; }

KOR2DViewer* KOR2DViewer::GetCurrentViewer() { return sCurrentViewer; }

void KOR2DViewer::SetCurrentViewer(KOR2DViewer* iViewer) { sCurrentViewer = iViewer; }

void KOR2DViewer::AddRep(KORRep* iRep)
{
  if (iRep && !Contains(_reps, iRep) && !Contains(_overlays, iRep))
    _reps.push_back(iRep);
}

void KOR2DViewer::AddRepOverlay(KORRep* iRep)
{
  if (iRep && !Contains(_reps, iRep) && !Contains(_overlays, iRep))
    _overlays.push_back(iRep);
}

void KOR2DViewer::RemoveRep(const KORRep* iRep)
{
  std::erase(_reps, iRep);
  std::erase(_overlays, iRep);
}

bool KOR2DViewer::HasRep(const KORRep* iRep) const { return iRep && (Contains(_reps, iRep) || Contains(_overlays, iRep)); }

void KOR2DViewer::SetGraphicSize(int iWidth, int iHeight)
{
  _width = std::max(iWidth, 0);
  _height = std::max(iHeight, 0);
}

void KOR2DViewer::GetGraphicSize(int& oWidth, int& oHeight) const
{
  oWidth = _width;
  oHeight = _height;
}

void KOR2DViewer::SetMMInSupportUnit(float iMM)
{
  if (std::isfinite(iMM) && iMM > 0.f)
    _mmPerPixel = iMM;
}

float KOR2DViewer::GetRatioWH() const { return _height > 0 ? static_cast<float>(_width) / _height : 1.f; }

void KOR2DViewer::SetMMFromModelRatio(float iRatio)
{
  if (std::isfinite(iRatio) && iRatio > 0.f)
    _viewpoint.SetModelPerMM(iRatio);
}

int KOR2DViewer::ReframeOn(float iXMin, float iXMax, float iYMin, float iYMax)
{
  if (!std::isfinite(iXMin) || !std::isfinite(iXMax) || !std::isfinite(iYMin) || !std::isfinite(iYMax) ||
      iXMax < iXMin || iYMax < iYMin || (iXMax == iXMin && iYMax == iYMin))
    return 0;
  ++_reframes;
  _viewpoint.SetOrigin(KORMathPoint2Df(iXMin, iYMin));
  const float widthMM = static_cast<float>(_width) * _mmPerPixel;
  const float heightMM = static_cast<float>(_height) * _mmPerPixel;
  float ratio = 0.f;
  if (widthMM > 0.f)
    ratio = std::max(ratio, (iXMax - iXMin) / widthMM);
  if (heightMM > 0.f)
    ratio = std::max(ratio, (iYMax - iYMin) / heightMM);
  SetMMFromModelRatio(ratio);
  return 1;
}

void KOR2DViewer::Draw()
{
  _render.Clear();
  _render.SetMMFromModelRatio(GetMMFromModelRatio());
  // A rep drawn may change the list (a caption rebuilding): draw a copy.
  const std::vector<KORRep*> reps = _reps;
  for (KORRep* rep : reps)
    DrawRep(_render, rep);
  const std::vector<KORRep*> overlays = _overlays;
  for (KORRep* rep : overlays)
    DrawRep(_render, rep);
  ++_draws;
  GetCallbackManager()->DispatchCallbacks(VIEWER_UPDATE(), nullptr, this);
}

void KOR2DViewer::DrawRep(KORRender& ioRender, KORRep* iRep)
{
  ioRender.SetCurrentAttribute(KORGraphicAttributeSet());
  iRep->DrawShading(ioRender, 1);
}
