#ifndef KORSimplifyManager_h
#define KORSimplifyManager_h

#include "KORTransfoManager.h"

// The transformation manager of the identity that simplifies a set in its own factory: everything
// stays as it is unless the analysis says otherwise; modifiable topology is simplified in place.
// The target factory is the container of the first object added.
class KORSimplifyManager : public KORTransfoManager
{
public:
  KORSimplifyManager();
  // Removes the images of found objects that nothing uses any more.
  ~KORSimplifyManager() override;

  // As the clone manager's, without journal information.
  void WriteReport(KORTOVJournalList*& ioJournal, KORTOVJournal::Type iType, unsigned char iFlag) override;
  using KORCloneManager::WriteReport;

protected:
  void CreateTransformation() override;
};

#endif
