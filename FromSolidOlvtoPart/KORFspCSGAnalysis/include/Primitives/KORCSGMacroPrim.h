#ifndef KORCSGMacroPrim_h
#define KORCSGMacroPrim_h

#include "KORCSGPrimitive.h"
#include "KORRawCollint.h"

#include <array>
#include <vector>

// A legacy macro primitive: an instance (ditto) of a detail, a set of other legacy solids, possibly
// holding further dittos, each with its own placement. Its check collects the usable solids of the
// detail with their accumulated placements; its migration converts each of them as a whole solid,
// moves the converted features by the placement and the node's positioning, and assembles them into
// one body of the part.
//
// A detail that holds, directly or through nested dittos, the solid being converted or a ditto already
// under way, nesting deeper than MaxDepth, or more than MaxWalks dittos and solids met under one
// outermost check (nested solids' checks included) make the check answer 2 ("BadMacroPrim"): the walk
// always ends.
class KORCSGMacroPrim : public KORCSGPrimitive
{
  KORDeclareClass

public:
  static constexpr int MaxDepth = 32;
  static constexpr int MaxWalks = 4096;

  // Reads the primitive's external links; a refused read raises "Impossible".
  KORCSGMacroPrim(int iJfc, KORCSGSolid* iSolid);
  ~KORCSGMacroPrim() override;

  KORCSGStatusTypeEnum Check(int iMode) override;
  // 1 when the primitive has a ditto (even one without usable solid), else 0.
  int Migre(int iPolarity) override;
  // Collects the usable solids of a ditto's detail from position ioCount on (ioFirst: the first of
  // them); 0 when everything met could be converted.
  int CheckAllSolids(int iDitto, KORCSGSolid* iSolid, int iModel, int& ioFirst, int& ioCount);
  // 1 when the element's secondary type is iItypsRef.
  int IsUsableSolid(int iModel, int iElement, int iItypsRef);
  // Converts the usable solids; the first result is the node's.
  KORListValKORBaseUnknown_var MigreDetail();
  KORUnicodeString BuildEtiquette(int iItysur, int iNumsur) override;

  // 1 unless MIGRE_SWEEP3D_RESULT is set (any value); read once per process.
  static int IsSweep3DMigratedAsSpec();

  const KORRawCollint& GetUsableSolids() const { return _usableSolids; }
  // The placement of usable solid iRank (from 1): 12 coefficients, the matrix by columns, then the
  // translation.
  const std::array<double, 12>& GetPlacement(int iRank) const { return _placements.at(static_cast<size_t>(iRank - 1)); }

private:
  KORRawCollint _usableSolids;
  std::vector<std::array<double, 12>> _placements;
};

#endif
