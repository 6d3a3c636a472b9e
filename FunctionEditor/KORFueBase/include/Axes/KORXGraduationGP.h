#ifndef KORXGraduationGP_h
#define KORXGraduationGP_h

#include "KORGraduationGP.h"
#include "KORUnicodeString.h"

#include <vector>

// Ticks of the X axis with their values written below them.
class KORXGraduationGP : public KORGraduationGP
{
public:
  // iLabels: one text per point (missing ones are left blank).
  KORXGraduationGP(KORMathPoint2Df* iPoints, int iCount, std::vector<KORUnicodeString> iLabels);
  void ImmediateDraw(KORRender& iRender, const KORViewpoint* iViewpoint, const KORViewport* iViewport) override;
  const char* GetClassId() const override { return "KORXGraduationGP"; }

private:
  std::vector<KORUnicodeString> _labels;
};

#endif
