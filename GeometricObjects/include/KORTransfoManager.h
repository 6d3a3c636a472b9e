#ifndef KORTransfoManager_h
#define KORTransfoManager_h

#include "KORCloneManager.h"
#include "KORMathTransformation.h"

// A clone manager whose images are the added objects moved by a transformation of space. This form
// handles the identity only: its images are copies in the target factory, or the objects themselves
// when they are replaced in place; any other transformation is not available yet.
class KORTransfoManager : public KORCloneManager
{
public:
  enum KORTransfoManagerType
  {
    KORTransfoShareInvariant = 0,
    KORTransfoDuplicateAll = 1,
    KORTransfoReplaceAll = 2
  };

  KORTransfoManager(const KORMathTransformation& iTransformation, KORGeoFactory* iTarget, KORTransfoManagerType iType);
  ~KORTransfoManager() override;

  void Run() override;

  // The transformation applied; the manager keeps ownership.
  void GetMathTransformation(KORMathTransformation*& oTransformation) const;

private:
  KORMathTransformation _transformation;
  KORTransfoManagerType _type;
};

#endif
