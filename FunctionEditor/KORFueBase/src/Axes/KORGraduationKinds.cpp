#include "KORRender.h"
#include "KORXGraduationGP.h"
#include "KORYGraduationGP.h"

#include <utility>

KORXGraduationGP::KORXGraduationGP(KORMathPoint2Df* iPoints, int iCount, std::vector<KORUnicodeString> iLabels)
  : KORGraduationGP(iPoints, KORMathDirection2Df(1.f, 0.f), iCount, 0, 0), _labels(std::move(iLabels))
{
}

void KORXGraduationGP::ImmediateDraw(KORRender& iRender, const KORViewpoint* iViewpoint, const KORViewport* iViewport)
{
  KORGraduationGP::ImmediateDraw(iRender, iViewpoint, iViewport);
  const float below = 2.f * iRender.GetMMFromModelRatio();
  const auto& points = GetPoints();
  for (size_t i = 0; i < points.size() && i < _labels.size(); ++i)
    iRender.DrawAnnotationText2D(_labels[i], points[i].GetX(), points[i].GetY() - below, TOP_CENTER, 0);
}

KORYGraduationGP::KORYGraduationGP(KORMathPoint2Df* iPoints, int iCount, std::vector<KORUnicodeString> iLabels)
  : KORGraduationGP(iPoints, KORMathDirection2Df(0.f, 1.f), iCount, 0, 0), _labels(std::move(iLabels))
{
}

void KORYGraduationGP::ImmediateDraw(KORRender& iRender, const KORViewpoint* iViewpoint, const KORViewport* iViewport)
{
  KORGraduationGP::ImmediateDraw(iRender, iViewpoint, iViewport);
  const float left = 2.f * iRender.GetMMFromModelRatio();
  const auto& points = GetPoints();
  for (size_t i = 0; i < points.size() && i < _labels.size(); ++i)
    iRender.DrawAnnotationText2D(_labels[i], points[i].GetX() - left, points[i].GetY(), HALF_RIGHT, 0);
}
