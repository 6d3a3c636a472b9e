#ifndef KORFilletSurface_h
#define KORFilletSurface_h

#include "KORSurface.h"

class KORCrvParam;
class KORLaw;
class KORMathSetOfPointsNDWithVectors;

extern const IID IID_KORFilletSurface;

// A fillet between supports.
class KORFilletSurface : public KORSurface
{
  KORDeclareInterface(KORFilletSurface)

public:
  virtual KORMathSetOfPointsNDWithVectors* GetCreationPoints() const = 0;
  virtual double GetRadius() const = 0;
  virtual double GetRadiusAtPoint(const KORSurParam& iParam) const = 0;
  virtual long GetSurfaceOrientation() const = 0;
  virtual void CreateBorders(KORGeoFactory* iFactory, long iWhich, KORGeometry*& oBorder1, KORGeometry*& oBorder2,
                             KORGeometry*& oBorder3, KORGeometry*& oBorder4, const KORCrvParam* iStart1,
                             const KORCrvParam* iEnd1, const KORCrvParam* iStart2, const KORCrvParam* iEnd2,
                             long iContact) const = 0;
  virtual unsigned char AddOnePoint(long iPosition, double iParameter, const double* iPoint,
                                    const double* iFirstDerivative, const double* iSecondDerivative,
                                    long iFirstContactIndex, long iSecondContactIndex, long iCenterIndex,
                                    long iFourthIndex) = 0;
  virtual unsigned char HasAConstantRadius() const = 0;
  virtual void GetConstantFilletData(double& oRadius) const = 0;
  virtual void GetVariableFilletData(KORCurve*& oSpine, KORLaw*& oRadiusLaw, KORLaw*& oMappingLaw) const = 0;
  virtual void GetSurface(long iIndex, KORSurface*& oSurface, int& oOrientation) const = 0;
  virtual void GetSupport(long iIndex, KORGeometry*& oSupport, int& oOrientation) const = 0;
  virtual void GetContact(long iIndex, KORGeometry*& oContact) const = 0;
  virtual void GetNumberOfSupports(long& oNbSupports) const = 0;

  // The kind query's answer (see KORGeometryKind.h).
  static constexpr KORGeometryKind Kind = KORGeometryKind::FilletSurface;
  static constexpr bool HasKind(KORGeometryKind iKind) { return iKind == Kind; }
  KORGeometryKind GetGeometryKind() const final { return Kind; }
};

KORDeclareHandler(KORFilletSurface, KORSurface);

#endif
