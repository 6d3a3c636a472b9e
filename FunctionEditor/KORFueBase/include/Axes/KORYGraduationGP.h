#ifndef KORYGraduationGP_h
#define KORYGraduationGP_h

#include "KORGraduationGP.h"
#include "KORUnicodeString.h"

#include <vector>

// Ticks of a Y axis with their values written to their left.
class KORYGraduationGP : public KORGraduationGP
{
public:
  KORYGraduationGP(KORMathPoint2Df* iPoints, int iCount, std::vector<KORUnicodeString> iLabels);
  void ImmediateDraw(KORRender& iRender, const KORViewpoint* iViewpoint, const KORViewport* iViewport) override;
  const char* GetClassId() const override { return "KORYGraduationGP"; }

private:
  std::vector<KORUnicodeString> _labels;
};

#endif
