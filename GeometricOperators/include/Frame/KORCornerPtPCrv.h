#ifndef KORCornerPtPCrv_h
#define KORCornerPtPCrv_h

class KORCircle;
class KORCrvLimits;
class KORPCircle;
class KORPCurve;
class KORPointOnCurve;

// Corner circles of a radius through a point and tangent to a p-curve of the same surface. Unlike the
// other operators it has no operator base. Made by its creation function, which runs it in BASIC
// mode; freed with Remove.
class KORCornerPtPCrv
{
public:
  virtual ~KORCornerPtPCrv() = default;
  virtual int Run() = 0;

  virtual long GetNumberOfCorners() const = 0;
  virtual void BeginningCorner() = 0;
  // 1 while a current corner exists.
  virtual unsigned char NextCorner() = 0;
  // The contact of the current corner on one of the operator's curves; null for another curve.
  virtual KORPointOnCurve* GetPointOnPCurve(const KORPCurve* iPCurve) const = 0;
  // The arc of the current corner between its contacts, made in the operator's factory.
  virtual KORPCircle* GetCircle() const = 0;
  // The 3D curve of GetCircle's arc; the p-circle stays in the factory.
  virtual KORCircle* Get3DCircle() const = 0;
  // Limits of one of the operator's curves for the next Run; another curve is ignored.
  virtual void SetLimits(const KORPCurve* iPCurve, const KORCrvLimits& iLimits) = 0;

protected:
  KORCornerPtPCrv() = default;
  KORCornerPtPCrv(const KORCornerPtPCrv&) = delete;
  KORCornerPtPCrv& operator=(const KORCornerPtPCrv&) = delete;
};

// Deletes the operator; null does nothing.
void Remove(KORCornerPtPCrv* iOperator);

#endif
