#ifndef KORFilletSections_h
#define KORFilletSections_h

#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"

// The sections a fillet surface is set from, checked by Check before anything reads them: per
// section the contact on support 1, the contact on support 2 and the ball centre at three components
// each, with the derivatives along the section parameter.
class KORFilletSections
{
public:
  KORFilletSections(const KORMathSetOfPointsND& iParams, const KORMathSetOfPointsND& iPoints,
                    const KORMathSetOfPointsND& iFirstDerivs, const KORMathSetOfPointsND& iSecondDerivs,
                    long iIndex1, long iIndex2, long iIndexCenter, long iIndex4)
    : params(iParams), points(iPoints), firstDerivs(iFirstDerivs), secondDerivs(iSecondDerivs), index1(iIndex1),
      index2(iIndex2), indexCenter(iIndexCenter), index4(iIndex4)
  {
  }

  // Input error 0x20008 "SetOfPointsND NumberOfPoints" unless every set is given, there are at least 2
  // sections, the sets agree in count (and the derivatives in dimension with the points), and the
  // three indices fit in the dimension, with the component iExtraIndex when iCheckExtra.
  static void Check(const KORMathSetOfPointsND* iParams, const KORMathSetOfPointsND* iPoints,
                    const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs,
                    long iIndex1, long iIndex2, long iIndexCenter, bool iCheckExtra = false, long iExtraIndex = 0);

  long Count() const { return points.GetNumberOfPoints(); }
  long Last() const { return Count() - 1; }
  long Dimension() const { return points.GetDimension(); }
  KORMathPoint Point(long iSection, long iIndex) const
  {
    const double* p = points.GetPoint(iSection);
    return KORMathPoint(p[iIndex], p[iIndex + 1], p[iIndex + 2]);
  }
  KORMathVector Tangent(long iSection, long iIndex) const
  {
    const double* p = firstDerivs.GetPoint(iSection);
    return KORMathVector(p[iIndex], p[iIndex + 1], p[iIndex + 2]);
  }
  KORMathPoint Centre(long iSection) const { return Point(iSection, indexCenter); }

  const KORMathSetOfPointsND& params;
  const KORMathSetOfPointsND& points;
  const KORMathSetOfPointsND& firstDerivs;
  const KORMathSetOfPointsND& secondDerivs;
  long index1;
  long index2;
  long indexCenter;
  long index4;
};

#endif
