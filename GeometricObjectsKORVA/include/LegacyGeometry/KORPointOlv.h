#ifndef KORPointOlv_h
#define KORPointOlv_h

#include "KORGeometryOlv.h"

class KORMathPoint;

// The coordinates of a legacy point: the first three values of its matrix, read between autfon and
// autfof; written into its description block 2. A legacy code is raised.
void GetPointCoordinates(const int& iModel, const int& iElement, double& oX, double& oY, double& oZ);
void SetPointCoordinates(const int& iElement, const double& iX, const double& iY, const double& iZ);

// Base of the legacy points: every read goes to the element again, so a change made by any path is
// seen at once.
class KORPointOlv : public KORGeometryOlv
{
public:
  explicit KORPointOlv(KORBaseUnknown* iElementObject) : KORGeometryOlv(iElementObject) {}

  virtual void GetCoord(double& oX, double& oY, double& oZ) const;
  virtual double GetX() const;
  virtual double GetY() const;
  virtual double GetZ() const;
  virtual KORMathPoint GetMathPoint() const;
  void GetMathPoint(KORMathPoint& oPoint) const;
  // The degenerate box at the point.
  KORMathBox GetBoundingBox() const override;
  void GetBoundingBox(KORMathBox& oBox) const override;
};

#endif
