#ifndef KORConvertSurToNurbsSurMk2_h
#define KORConvertSurToNurbsSurMk2_h

#include "KORConvertSurToNurbsSur.h"

#include <vector>

class KORCone;
class KORCylinder;
class KORElementarySurface;
class KORGenericRuledSurface;
class KORGeometry;
class KORKnotVector;
class KORPlane;
class KORRuledSurface;
class KORTabulatedCylinder;

// The conversion of every supported surface kind. Everything a Run makes in the factory is recorded:
// a failed Run removes it all, and a later Run removes the earlier result unless the caller took it
// or the operator did not make it (the input, the NURBS surface of a sweep surface).
class KORConvertSurToNurbsSurMk2 : public KORConvertSurToNurbsSur
{
public:
  KORConvertSurToNurbsSurMk2(KORGeoFactory* iFactory, const KORSurface& iSurface);
  ~KORConvertSurToNurbsSurMk2() override;
  KORConvertSurToNurbsSurMk2(const KORConvertSurToNurbsSurMk2&) = delete;
  KORConvertSurToNurbsSurMk2& operator=(const KORConvertSurToNurbsSurMk2&) = delete;

  void Run() override;
  long RunWithSameParametrisation() override;
  KORNurbsSurface* GetNurbsSurface() override;
  KORMathNurbsBipar* GetNurbsBipar() const override;
  void ForbidPeriodicity() override { _noPeriodicity = 1; }
  KORSurParam ComputeNewParameter(const KORSurParam& iParam) override;

private:
  // The first matching kind decides; construction surfaces pass on to the surface representing them.
  void Convert();
  void ConvertNurbs(KORNurbsSurface& iSurface);
  void ConvertPlane(const KORPlane& iPlane);
  void ConvertRuled(const KORSurface& iSurface, bool iGeneric);
  void ConvertTabulatedCylinder(const KORTabulatedCylinder& iSurface);
  // Cylinders and cones: their rule revolved between the start and the end angle.
  void ConvertRevolvedRule(const KORElementarySurface& iSurface, double iStartAngle, double iEndAngle);
  void ConvertRevolution(int iKind);

  // The U knot vector of a ruled surface: its own (clamped on request) or the quintic of a generic one.
  KORKnotVector* RuledKnotsU(const KORSurface& iSurface, bool iGeneric) const;
  void SetResultLimits(double iUL, double iVL, double iUH, double iVH);

  template <class T> T* Made(T* iObject)
  {
    if (iObject)
      _made.push_back(iObject);
    return iObject;
  }
  void DiscardMade();
  void DropResult();

  KORGeoFactory* _factory;
  const KORSurface* _current;
  const KORSurface* _input;
  long _noPeriodicity = 0;
  long _sameRequested = 0;
  long _sameObtained = 0;
  long _taken = 0;
  KORNurbsSurface* _result = nullptr;
  bool _resultMine = false;
  std::vector<KORGeometry*> _made;
};

#endif
