#ifndef KORContactSections_h
#define KORContactSections_h

#include "KORMathPoint.h"
#include "KORMathVector.h"

class KORMathSetOfPointsND;
class KORPlane;

// What the chamfer and sweep segment surfaces share to read their sections: each section holds the
// points of two contacts (three coordinates from an index) and vectors of the same width.

// The point of a section at coordinate index iIndex.
KORMathPoint KORSectionPoint(const KORMathSetOfPointsND& iSections, long iSection, long iIndex);

// |A . B - |A| |B|| <= KOREpsg |A| |B| for two vectors of iDimension coordinates: parallel and of the
// same sense.
bool KORSectionsSameSense(const double* iA, const double* iB, long iDimension);

// Whether the last section's vector runs like the first one's and like the move from the first
// section to the last: the sections may then sweep a plane.
bool KORSectionsMoveAlong(const KORMathSetOfPointsND& iPoints, const KORMathSetOfPointsND& iVectors);

// Limits the plane to the box of the four corners in its own frame.
void KORLimitPlaneToCorners(KORPlane& ioPlane, const KORMathPoint (&iCorners)[4]);

// The circle run by one contact: a fixed contact (a single point) has radius 0 and no axis.
struct KORContactCircle
{
  bool fixed = true;
  double radius = 0.0;
  KORMathPoint centre;
  KORMathVector axis;
  bool hasAxis = false;
};

// The circle through the contact's points at coordinate index iIndex (its first point when fixed);
// false when a moving contact runs on no circle.
bool KORFindContactCircle(const KORMathSetOfPointsND& iPoints, long iIndex, bool iFixed, KORContactCircle& oCircle);

// Whether the contact's axis is iDirection (either sense): always for a fixed contact, never for a
// moving one of (almost) null radius.
bool KORContactAxisAgrees(const KORContactCircle& iCircle, const KORMathVector& iDirection);

#endif
