#ifndef KORManagerTestGeometry_h
#define KORManagerTestGeometry_h

#include "KORGeometryTOV.h"
#include "Support/KORImplOf.h"
#include "Support/KORManagerTestDefaults.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORPointOnCurve.h"

#include <vector>

class KORCloneManager;
class KORMathNonLinearTransformation;
class KORMathTransformation1D;
class KORTransfoManager;

// Geometry for the tests of the clone and transformation managers. Each class links to others (one
// use of each, with a flag per link) and follows the copy and transformation protocol: Clone makes
// the copy in the manager's factory and links it to the images that ComputeImage gives; Move3D
// moves the object and relinks it to the images that Compute, ComputeUV or ComputeW give, applying
// the parameter transformation of its curve; CloneAndMove3D does both on a new object. A copy of an
// explicit object is explicit.
class KORManagerTestGeometry : public KORGeometryTOV
{
public:
  // One use of iSupport, seen by GetLinks with iFlag.
  void Link(KORGeometry* iSupport, int iFlag = 0);
  KORGeometry* Interface() const { return static_cast<KORGeometry*>(GetInterface()); }
  const std::vector<KORGeometry*>& Links() const { return _links; }

  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;
  void Clear() override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Move3D(KORTransfoManager& iManager) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  void Stream(KORTOVStream&) const override {}
  void UnStream(KORTOVStream&) override {}
  void GetBoundingBox(KORMathBox& oBox) const;
  KORMathBox GetBoundingBox() const;

protected:
  // The same geometry, without links and without container.
  virtual KORManagerTestGeometry* NewCopy() const = 0;
  // Moves the object's own data; iOnCurve is the parameter transformation of its first curve link.
  virtual void MoveSelf(const KORMathTransformation& iTransformation, const KORMathTransformation1D* iOnCurve) = 0;
  // The same under a non-linear transformation; by default the object cannot follow one.
  virtual void MoveSelfNonLinear(const KORMathNonLinearTransformation& iTransformation,
                                 const KORMathTransformation1D* iOnCurve);

private:
  // MoveSelf or MoveSelfNonLinear, as the manager's transformation is.
  void MoveSelfBy(const KORTransfoManager& iManager, const KORMathTransformation1D* iOnCurve);
  // The copy, in iFactory with the mode of this object.
  KORManagerTestGeometry* Adopted(KORGeoFactory* iFactory) const;

  std::vector<KORGeometry*> _links;
  std::vector<int> _flags;
};

// Any geometry at a position, with the type code given (a Cartesian point by default).
class KORManagerTestNode : public KORManagerTestGeometry
{
  KORDeclareClass

public:
  explicit KORManagerTestNode(const KORMathPoint& iPosition = KORMathPoint(), unsigned int iType = 0x04100003u);
  const KORMathPoint& GetPosition() const { return _position; }
  long GetSize() const override { return static_cast<long>(sizeof(*this)); }
  int IsATypeOf(unsigned int iTypeCode) const override;
  int GetType() const override { return 10; }

protected:
  KORManagerTestGeometry* NewCopy() const override;
  void MoveSelf(const KORMathTransformation& iTransformation, const KORMathTransformation1D* iOnCurve) override;
  void MoveSelfNonLinear(const KORMathNonLinearTransformation& iTransformation,
                         const KORMathTransformation1D* iOnCurve) override;

private:
  KORMathPoint _position;
  unsigned int _type;
};

// A line O + t U, or a circle O + cos t U + sin t V (closed, parameters [0, 2 pi]).
class KORManagerTestCurve : public KORManagerTestGeometry, public KORManagerTestCurveDefaults
{
  KORDeclareClass

public:
  static KORManagerTestCurve* Line(const KORMathPoint& iOrigin, const KORMathVector& iDirection);
  static KORManagerTestCurve* Circle(const KORMathPoint& iCenter, const KORMathVector& iU, const KORMathVector& iV);

  KORMathPoint PointAt(double iT) const;
  KORCurve* Itf() const { return static_cast<KORCurve*>(GetInterface()); }
  long GetSize() const override { return static_cast<long>(sizeof(*this)); }
  int IsATypeOf(unsigned int iTypeCode) const override;
  int GetType() const override { return _circle ? 101 : 100; }

  unsigned char IsClosed() const { return _circle ? 1 : 0; }
  const KORCrvParamReference* GetParamReference() const;
  using KORManagerTestCurveDefaults::GetMaxLimits;
  void GetMaxLimits(KORCrvLimits& oLimits) const;
  unsigned char IsInvariant(const KORMathTransformation& iTransformation, KORMathTransformation1D* oMapping) const;
  unsigned char IsConfused(const KORMathTransformation& iTransformation, const KORCurve* iOther,
                           KORMathTransformation1D* oMapping) const;

protected:
  KORManagerTestGeometry* NewCopy() const override;
  void MoveSelf(const KORMathTransformation& iTransformation, const KORMathTransformation1D* iOnCurve) override;

private:
  KORManagerTestCurve(bool iCircle, const KORMathPoint& iOrigin, const KORMathVector& iU, const KORMathVector& iV);

  bool _circle;
  KORMathPoint _origin;
  KORMathVector _u;
  KORMathVector _v;
};

// The plane O + u U + v V.
class KORManagerTestPlane : public KORManagerTestGeometry, public KORManagerTestSurfaceDefaults
{
  KORDeclareClass

public:
  KORManagerTestPlane(const KORMathPoint& iOrigin, const KORMathVector& iU, const KORMathVector& iV);

  KORMathPoint PointAt(double iU, double iV) const;
  KORSurface* Itf() const { return static_cast<KORSurface*>(GetInterface()); }
  long GetSize() const override { return static_cast<long>(sizeof(*this)); }
  int IsATypeOf(unsigned int iTypeCode) const override;
  int GetType() const override { return 200; }

  unsigned char IsClosedU() const { return 0; }
  unsigned char IsClosedV() const { return 0; }
  using KORManagerTestSurfaceDefaults::GetMaxLimits;
  void GetMaxLimits(KORSurLimits& oLimits) const;
  const KORSurface* GetGeometricRep() const { return Itf(); }
  unsigned char IsInvariant(const KORMathTransformation& iTransformation, KORMathTransformation2D* oMapping) const;
  unsigned char IsConfused(const KORMathTransformation& iTransformation, const KORSurface* iOther,
                           KORMathTransformation2D* oMapping) const;

protected:
  KORManagerTestGeometry* NewCopy() const override;
  void MoveSelf(const KORMathTransformation& iTransformation, const KORMathTransformation1D* iOnCurve) override;

private:
  KORMathPoint _origin;
  KORMathVector _u;
  KORMathVector _v;
};

// The point of a test curve at a parameter.
class KORManagerTestPointOnCurve : public KORManagerTestGeometry, public KORManagerTestPointDefaults
{
  KORDeclareClass

public:
  // Links to its curve with Link, once in a container.
  explicit KORManagerTestPointOnCurve(double iParam);

  KORPointOnCurve* Itf() const { return static_cast<KORPointOnCurve*>(GetInterface()); }
  long GetSize() const override { return static_cast<long>(sizeof(*this)); }
  int IsATypeOf(unsigned int iTypeCode) const override;
  int GetType() const override { return 11; }

  double GetValue() const { return _param; }
  KORMathPoint GetMathPoint() const;
  using KORManagerTestPointDefaults::GetMathPoint;
  KORCrvParam GetParam() const;
  void GetParam(KORCrvParam& oParam) const { oParam = GetParam(); }
  void SetParam(const KORCrvParam& iParam);
  KORCurve* GetCurve() const;
  void SetCurve(KORCurve*) { KORManagerTestUnused("SetCurve"); }

protected:
  KORManagerTestGeometry* NewCopy() const override;
  void MoveSelf(const KORMathTransformation& iTransformation, const KORMathTransformation1D* iOnCurve) override;
  void MoveSelfNonLinear(const KORMathNonLinearTransformation& iTransformation,
                         const KORMathTransformation1D* iOnCurve) override;

private:
  double _param;
};

#endif
