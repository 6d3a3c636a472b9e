#ifndef KORBreakNurbsCurveMk2_h
#define KORBreakNurbsCurveMk2_h

#include "KORBreakCurveMk2.h"
#include "KORFrFNurbsMultiForm.h"

#include <array>
#include <memory>

class KORPNurbs;

// The break of a NURBS curve or p-NURBS at a parameter strictly inside its limits.
class KORBreakNurbsCurveMk2 : public KORBreakCurveMk2
{
public:
  // iCurve is a KORNurbsCurve, or a KORPNurbs given again as iPNurbs.
  KORBreakNurbsCurveMk2(KORGeoFactory* iFactory, KORCurve* iCurve, KORPNurbs* iPNurbs, double iParameter);

  void Run() override;
  KORCurve* GetBreakCurve() override;
  void SetGlobalBreakCurve(KORCurve* ioCurve) override;

private:
  const KORFrFNurbsMultiForm& CurrentPiece(const char* iWhere) const;

  KORCurve* _curve;
  KORPNurbs* _pnurbs;
  double _parameter;
  std::array<std::unique_ptr<KORFrFNurbsMultiForm>, 2> _pieces;
};

#endif
