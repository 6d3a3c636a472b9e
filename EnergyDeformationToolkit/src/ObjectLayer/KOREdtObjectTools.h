#ifndef KOREdtObjectTools_h
#define KOREdtObjectTools_h

#include <memory>

class KORMathPoint;
class KORMathVector;
class KORMathVector2D;
class KORSurParam;

// Type identifiers of the modeler geometry the object layer tells apart.
inline constexpr unsigned int KOREdtNurbsCurveTypeId = 0x3600003u;
inline constexpr unsigned int KOREdtPNurbsTypeId = 0x3750004u;
inline constexpr unsigned int KOREdtNurbsSurfaceTypeId = 0x6070004u;

// The value every seam and zone source slot of the object layer holds.
inline void* const KOREdtSeamData = reinterpret_cast<void*>(static_cast<long>(255));

// An owned target of n coordinates: values copied in (the array made on first use), or freed when null.
inline void KOREdtStoreTarget(std::unique_ptr<double[]>& ioTarget, const double* iValues, int iCount,
                              double iDivisor = 1.0)
{
  if (!iValues)
  {
    ioTarget.reset();
    return;
  }
  if (!ioTarget)
    ioTarget = std::make_unique<double[]>(static_cast<size_t>(iCount));
  for (int i = 0; i < iCount; ++i)
    ioTarget[i] = iValues[i] / iDivisor;
}

// The same from the modeler's points, vectors and parameters (u, v); a vector is divided by iDivisor.
void KOREdtStoreTarget(std::unique_ptr<double[]>& ioTarget, const KORMathPoint* iPoint);
void KOREdtStoreTarget(std::unique_ptr<double[]>& ioTarget, const KORMathVector* iVector, double iDivisor = 1.0);
void KOREdtStoreTarget(std::unique_ptr<double[]>& ioTarget, const KORSurParam* iParam);
void KOREdtStoreTarget(std::unique_ptr<double[]>& ioTarget, const KORMathVector2D* iVector, double iDivisor = 1.0);

#endif
