#ifndef KORFrFExtractLoftComb_h
#define KORFrFExtractLoftComb_h

#include <vector>

class KORFrFCompositeCurve;
class KORFrFCoupling;
class KORFrFMovingFrame;
class KORFrFNurbsMultiForm;
class KORFrFSweepMesh;
class KORGeoFactory;
class KORMathPoint;
class KORMathVector;

// What the comb of an end profile needs from its curve/curve sweep: the profiles in sweep order,
// the master guide, and, with guides, their coupling and count.
struct KORFrFLoftCombSweep
{
  KORGeoFactory* factory = nullptr;
  long profileCount = 0;
  KORFrFCompositeCurve** profiles = nullptr;
  KORFrFCompositeCurve* masterGuide = nullptr;
  KORFrFCoupling* coupling = nullptr;
  long guideCount = 0;
};

// The comb of the profile at iPosition (sweep order) taken with iOrientation (+1 or -1): one
// multi-form per segment, in comb order, owned by the caller (oComb is cleared first). iNormal
// points to the tangency normal of that end, or to null for tangency to the profile's support
// surfaces (then every profile curve must lie on a surface: 0x20003). iCommonStart / iCommonEnd:
// the point shared by all profiles' starts / ends, or null. Nothing is added to oComb on error.
void ExtractPeigne(const KORFrFLoftCombSweep& iSweep, long iPosition, long iOrientation, KORFrFSweepMesh* iMesh,
                   KORFrFMovingFrame* iFrame, std::vector<KORFrFNurbsMultiForm*>& oComb, KORMathVector** iNormal,
                   const KORMathPoint* iCommonStart, const KORMathPoint* iCommonEnd);

#endif
