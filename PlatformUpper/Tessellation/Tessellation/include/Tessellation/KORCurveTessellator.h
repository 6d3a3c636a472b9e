#ifndef KORCurveTessellator_h
#define KORCurveTessellator_h

#include "KORCrvLimits.h"

#include <vector>

class KORCurve;

// Polylines of curves: each curve, between the limits it was added with, is bisected until every
// chord lies within the sag of the curve and the curve turns at most the maximum angle along it.
// Curves are read through their own evaluators. In parameter-plane mode a p-curve is bisected in
// its surface's (u, v) instead of in space (its points stay 3D). A sag or angle that is not
// positive and finite, a curve that does not evaluate to finite points and a polyline of more than
// a million points give no polyline for that curve.
class KORCurveTessellator
{
public:
  KORCurveTessellator(double iSag, double iMaxAngle);
  KORCurveTessellator(const KORCurveTessellator&) = delete;
  KORCurveTessellator& operator=(const KORCurveTessellator&) = delete;
  ~KORCurveTessellator();

  void AddCurve(const KORCurve* iCurve, const KORCrvLimits& iLimits);
  void SetParameterPlane(int iOn) { _parameterPlane = iOn; }
  // Tessellates every curve added; answers the number of curves that got a polyline.
  int Run();

  // The polyline of a curve: oCount points, 3 floats each, kept by the tessellator; 0 and null for a
  // curve without one.
  void GetCurve(const KORCurve* iCurve, long& oCount, const float*& oPoints) const;
  // The same in double precision, with the curve's global parameter of each point.
  void GetCurve(const KORCurve* iCurve, long& oCount, const double*& oPoints, const double*& oParams) const;

private:
  struct Entry
  {
    const KORCurve* curve;
    KORCrvLimits limits;
    std::vector<double> points;
    std::vector<double> params;
    std::vector<float> floats;
  };
  const Entry* Find(const KORCurve* iCurve) const;
  void Tessellate(Entry& ioEntry) const;

  double _sag;
  double _maxAngle;
  int _parameterPlane = 0;
  std::vector<Entry> _entries;
};

#endif
