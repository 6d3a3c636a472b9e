#ifndef KORCrvVertexG2ModificationMk2_h
#define KORCrvVertexG2ModificationMk2_h

#include "KORCrvVertexG2Modification.h"

class KORFrFCurvePoles;

class KORCrvVertexG2ModificationMk2 : public KORCrvVertexG2Modification
{
public:
  KORCrvVertexG2ModificationMk2(KORGeoFactory* iFactory, KORNurbsCurve* iCurve, KORPNurbs* iPCurve,
                                long iStartContinuity, long iEndContinuity, const KORMathSetOfVectors* iField);
  void Run() override;
  void SetContinuityOnBorder(long iStart, long iEnd) override;
  void SetMovingField(const KORMathSetOfVectors* iField) override;

private:
  void CheckField(const KORMathSetOfVectors* iField) const;

  KORNurbsCurve* _curve;
  KORPNurbs* _pcurve;
  long _startContinuity = 0;
  long _endContinuity = 0;
  const KORMathSetOfVectors* _field = nullptr;
};

#endif
