#ifndef KORSurParam_h
#define KORSurParam_h

#include "KORParamData.h"
#include "KORSurParamReference.h"

#include <iosfwd>

class KORMathPoint2D;
class KORMathTransformation2D;
class KORMathVector2D;
class KORSurLimits;
class KORTOVOutput;

// A point of a surface, stored as one (local value, patch number) record per direction relative to
// the surface's parameter reference, which converts them to global u and v on demand. The reference
// is not owned.
class KORSurParam
{
public:
  KORSurParam() = default;
  KORSurParam(const KORSurParam&) = default;
  KORSurParam& operator=(const KORSurParam&) = default;
  KORSurParam(double iGlobalU, double iGlobalV, const KORSurParamReference* iReference);
  KORSurParam(double iGlobalU, double iGlobalV, const KORSurParam& iOther);
  KORSurParam(const KORMathPoint2D& iPoint, const KORSurParamReference* iReference);
  KORSurParam(long iPatchU, const double& iLocalU, long iPatchV, const double& iLocalV, const KORSurParam& iOther);
  KORSurParam(long iPatchU, double iLocalU, long iPatchV, double iLocalV, const KORSurParamReference* iReference);
  KORSurParam(const KORParamData& iDataU, const KORParamData& iDataV, const KORSurParamReference* iReference);
  KORSurParam(double iRatioU, double iRatioV, const KORSurParam& iParam1, const KORSurParam& iParam2);
  KORSurParam(double iRatioU, double iRatioV, const KORSurLimits& iLimits);

  void SetParam(const KORSurParam& iOther);
  void SetParam(long iPatchU, double iLocalU, long iPatchV, double iLocalV, const KORSurParamReference* iReference);
  void SetParam(const KORParamData& iDataU, const KORParamData& iDataV, const KORSurParamReference* iReference);
  // The parameter at ratios between two parameters, each direction alone: linear in local value on
  // one patch, else through the global values.
  void SetParam(double iRatioU, double iRatioV, const KORSurParam& iParam1, const KORSurParam& iParam2);
  // The parameter at ratios inside limits (raises on empty limits).
  void SetParam(double iRatioU, double iRatioV, const KORSurLimits& iLimits);
  void SetParam(double iGlobalU, double iGlobalV);
  void SetParam(double iGlobalU, double iGlobalV, const KORSurParamReference* iReference);
  void SetParamU(double iGlobalU);
  void SetParamV(double iGlobalV);

  double GetParamU() const;
  double GetParamV() const;
  void GetParams(double& oGlobalU, double& oGlobalV) const;

  long GetPatchNumberU() const { return _u.arcNumber; }
  long GetPatchNumberV() const { return _v.arcNumber; }
  double GetLocalParamU() const { return _u.localParam; }
  double GetLocalParamV() const { return _v.localParam; }
  const KORParamData& GetParamDataU() const { return _u; }
  const KORParamData& GetParamDataV() const { return _v; }
  const KORSurParamReference* GetReference() const { return _reference; }
  void SetPatchNumberU(long iPatch) { _u.arcNumber = iPatch; }
  void SetPatchNumberV(long iPatch) { _v.arcNumber = iPatch; }
  void SetLocalParamU(double iLocal) { _u.localParam = iLocal; }
  void SetLocalParamV(double iLocal) { _v.localParam = iLocal; }
  void SetReference(const KORSurParamReference* iReference) { _reference = iReference; }

  // Distances between global values, each parameter converted through its own reference.
  double SquareDistanceTo(const KORSurParam& iOther) const;
  double DistanceTo(const KORSurParam& iOther) const;

  // Same patches and exactly the same local values; no reference involved.
  long operator==(const KORSurParam& iOther) const;
  long operator!=(const KORSurParam& iOther) const;
  // Differences of the global values, through this parameter's reference.
  KORMathVector2D operator-(const KORSurParam& iOther) const;
  KORSurParam operator+(const KORMathVector2D& iDelta) const;
  KORSurParam& operator+=(const KORMathVector2D& iDelta);
  KORSurParam operator*(const KORMathTransformation2D& iTransformation) const;

protected:
  KORSurParam(const KORParamData& iDataU, const KORParamData& iDataV, void* iUnused,
              const KORSurParamReference* iReference);

private:
  KORParamData _u;
  KORParamData _v;
  const KORSurParamReference* _reference = &KORDefaultSurParamReference;
};

std::ostream& operator<<(std::ostream& ioStream, const KORSurParam& iParam);
KORTOVOutput& operator<<(KORTOVOutput& ioOutput, const KORSurParam& iParam);

#endif
