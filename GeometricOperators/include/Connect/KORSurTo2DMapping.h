#ifndef KORSurTo2DMapping_h
#define KORSurTo2DMapping_h

class KORGeoFactory;
class KORMathFunctionXY;
class KORMathVector2D;
class KORSurParam;
class KORSurface;

// Relates the parameter plane (u, v) of one surface to a 2D plane (x, y), both ways, with first
// derivatives. It works on the surface's geometric representation, which it holds locked for its whole
// life so that the coordinate functions stay valid. Mappings are never copied.
class KORSurTo2DMapping
{
public:
  enum KORMappingValidity
  {
    Established = 0,
    NotEstablished = 2
  };

  KORSurTo2DMapping(const KORSurTo2DMapping&) = delete;
  KORSurTo2DMapping& operator=(const KORSurTo2DMapping&) = delete;
  virtual ~KORSurTo2DMapping();

  virtual void Eval(const double& iU, const double& iV, double& oX, double& oY, double& oDxDu, double& oDxDv,
                    double& oDyDu, double& oDyDv) const = 0;
  virtual void Eval(const double& iU, const double& iV, double& oX, double& oY) const = 0;
  virtual void Eval(const KORSurParam& iParam, double& oX, double& oY, double& oDxDu, double& oDxDv, double& oDyDu,
                    double& oDyDv) const;
  virtual void Eval(const KORSurParam& iParam, double& oX, double& oY) const;
  virtual void InvEval(const double& iX, const double& iY, double& oU, double& oV, double& oDuDx, double& oDuDy,
                       double& oDvDx, double& oDvDy) const = 0;
  virtual void InvEval(const double& iX, const double& iY, double& oU, double& oV) const = 0;
  // ioParam points to an existing parameter, made one of the reference surface; the two vectors
  // receive the derivatives of (u, v) by x and by y.
  virtual void InvEval(const double& iX, const double& iY, KORSurParam*& ioParam, KORMathVector2D*& ioByX,
                       KORMathVector2D*& ioByY) const;
  virtual void InvEval(const double& iX, const double& iY, KORSurParam*& ioParam) const;

  void GetReference(const KORSurface*& oSurface) const { oSurface = _reference; }
  KORMappingValidity GetValidity() const { return _validity; }

protected:
  KORSurTo2DMapping(KORGeoFactory* iFactory, const KORSurface* iSurface);

  const KORSurface* _reference = nullptr;
  KORGeoFactory* _factory = nullptr;
  const KORMathFunctionXY* _x = nullptr;
  const KORMathFunctionXY* _y = nullptr;
  const KORMathFunctionXY* _z = nullptr;
  KORMappingValidity _validity = NotEstablished;
};

#endif
