#ifndef KORFrFLoftCombVertices_h
#define KORFrFLoftCombVertices_h

#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <memory>
#include <vector>

class KORGeoFactory;

// How the section moves at the profile: C the unit sweep direction (normal to the section plane),
// s the frame's speed; when it rotates, about the centre of curvature P = O + rho n.
struct KORFrFLoftCombKinematics
{
  KORMathVector sweepDirection;
  double speed = 0.0;
  bool rotates = false;
  KORMathPoint centre;
  KORMathVector towardCentre;
  double radius = 0.0;
};

// One vertex of an end profile, in comb order: the profile's point, its first derivatives at the
// end of the segment before and at the start of the segment after (zero where there is none), the
// unit support normals on each side (zero where there is none), the guide crossing there (number
// from 1, 0 for none) with its coupling derivative, and its parameter abscissa along the profile.
struct KORFrFLoftCombVertex
{
  KORMathPoint point;
  KORMathVector before;
  KORMathVector after;
  KORMathVector normalBefore;
  KORMathVector normalAfter;
  long guide = 0;
  KORMathVector guideDerivative;
  double abscissa = 0.0;
};

// The cross vectors that a loft must follow at an end profile: a direction per vertex (along a given
// tangency normal, or across the profile in its support surfaces), then the constraint vectors and
// flags handed to the composite tangent extraction. Raises "GeoOpInLoftInvalidTangency_ERR_3003."
// for a direction in the section plane or a guide not tangent to the support.
class KORFrFLoftCombVertices
{
public:
  // iNormal null: tangency to the support surfaces. A closed profile repeats vertex 0 as its last.
  KORFrFLoftCombVertices(const KORFrFLoftCombKinematics& iMotion, const KORMathVector* iNormal, bool iClosed,
                         std::vector<KORFrFLoftCombVertex> iVertices, long iGuideCount);
  ~KORFrFLoftCombVertices();
  KORFrFLoftCombVertices(const KORFrFLoftCombVertices&) = delete;
  KORFrFLoftCombVertices& operator=(const KORFrFLoftCombVertices&) = delete;

  // The twist law of two or more guides is made (and removed) in iFactory.
  void Compute(KORGeoFactory* iFactory);
  // A point common to all profiles: the comb vanishes at that vertex.
  void FixVertex(long iVertex);

  long GetNumberOfVertices() const { return static_cast<long>(_vertices.size()); }
  const KORMathVector& GetDirection(long iVertex) const { return _directions[iVertex]; }
  const KORMathVector& GetTangent(long iVertex) const { return _tangents[iVertex]; }
  const KORMathVector& GetNormal(long iVertex) const { return _normals[iVertex]; }
  bool IsCrease(long iVertex) const { return _creases[iVertex] != 0; }
  // Null where the vertex is not flagged.
  const KORMathVector* GetConstraint(long iVertex) const;
  // The arrays the extraction borrows (one entry per vertex).
  KORMathVector** GetConstraints() { return _pointers.data(); }
  long* GetFlags() { return _flags.data(); }

private:
  void ComputeDirections();
  void ComputeInnerVertex(long iVertex);
  void ComputeEndVertex(long iVertex, const KORMathVector& iDerivative, const KORMathVector& iNormal);
  double Scale(long iVertex, const KORMathVector& iDirection, bool iAbsolute) const;
  void Flag(long iVertex, const KORMathVector& iVector);
  void ComputeGuideConstraints(KORGeoFactory* iFactory);
  void CompleteByTwist(KORGeoFactory* iFactory);
  double Twist(long iVertex) const;

  KORFrFLoftCombKinematics _motion;
  std::unique_ptr<KORMathVector> _normal;
  bool _closed = false;
  long _guideCount = 0;
  std::vector<KORFrFLoftCombVertex> _vertices;
  std::vector<KORMathVector> _directions;
  std::vector<KORMathVector> _tangents;
  std::vector<KORMathVector> _normals;
  std::vector<char> _creases;
  std::vector<KORMathVector> _constraints;
  std::vector<KORMathVector*> _pointers;
  std::vector<long> _flags;
};

#endif
