#ifndef KORCSGRevol_h
#define KORCSGRevol_h

#include "KORCSGPrimitive.h"
#include "KORISketch.h"
#include "KORUnicodeString.h"

// A legacy primitive that is a planar profile turned about an axis (cone, sphere, torus, vase):
// migrated into a shaft (added material) or a groove (removed material) on the profile sketch that
// its kind draws.
class KORCSGRevol : public KORCSGPrimitive
{
  KORDeclareClass

public:
  KORCSGRevol(int iJele, KORCSGSolid* iSolid);
  ~KORCSGRevol() override;

  // The outer profile with the polarity: 1 when migrated.
  int Migre(int iPolarity) override;
  // End faces of a partial revolution (itysur 10): start for face 1, end for any other; other faces by
  // the sketch element that swept them. Raises "Impossible" before the migration.
  KORUnicodeString BuildEtiquette(int iItysur, int iNumsur) override;

  // Migrates profile 1 (outer) or 2 (inner, optional) into one shaft (polarity 1) or groove (-1),
  // with its own migration report: 1 when done, or when an inner profile is missing.
  virtual int MigreRevol(int iPolarity, int iProfile);
  // Limit angle in degrees: 0 at the start (1), 360 at the end (2).
  virtual double GetAngle(int iRank);
  // The profile sketch of the kind; null when it has no such profile.
  virtual KORISketch_var CreateSketch(int iProfile) = 0;
};

#endif
