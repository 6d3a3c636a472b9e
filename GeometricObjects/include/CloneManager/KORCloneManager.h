#ifndef KORCloneManager_h
#define KORCloneManager_h

#include "KORTOVJournal.h"

#include <memory>

class KORAssociation;
class KORGeoFactory;
class KORITOVObject;
class KORMapGeoToAssoc;
class KORTOVJournalList;

// Copies a set of modeler objects, with every object they link to, into a target factory and
// remembers the image of each. The caller adds objects (optionally with an image of its own), runs
// the manager and reads the images back. Each object's Clone builds its copy in GetFactory() and asks
// ComputeImage for the images of the objects it links to, so that copies never link to sources.
//
// Sharing duplication shares an object reached only through links (its image is the object itself)
// when nothing below it changes; full duplication copies everything reached. The manager holds a
// reference on every object and image while it lives and owns none: images belong to the target
// factory's container.
class KORCloneManager
{
public:
  enum KORCloneManagerType
  {
    KORCloneShareInvariant = 0,
    KORCloneDuplicateAll = 1
  };

  KORCloneManager(KORGeoFactory* iTarget, KORCloneManagerType iType);
  KORCloneManager(const KORCloneManager&) = delete;
  KORCloneManager& operator=(const KORCloneManager&) = delete;
  // Images of found objects go back to implicit; images are never removed from their factory.
  virtual ~KORCloneManager();

  // Registers iObject for the next run; an object already added keeps its first entry and image.
  virtual void Add(KORITOVObject* iObject, KORITOVObject* iImage);
  // Makes the images of the added objects.
  virtual void Run();
  // Null for an object outside the set; the image, or the object itself while it has none.
  virtual KORITOVObject* ReadImage(KORITOVObject* iObject);
  // Reports the copy of one object to the journal.
  virtual void WriteReport(KORITOVObject* iObject, KORTOVJournalList*& ioJournal, KORTOVJournal::Type iType,
                           unsigned char iFlag);
  // Reports the copies of the cells of the set to the journal.
  virtual void WriteReport(KORTOVJournalList*& ioJournal, KORTOVJournal::Type iType, unsigned char iFlag);
  // The image of an object of the set, made on first request; asked by the objects' Clone.
  virtual KORITOVObject* ComputeImage(KORITOVObject* iObject);

  KORGeoFactory* GetFactory() const { return _target; }
  // 1 sharing duplication, 2 full duplication, 0 for a manager of another kind.
  int GetMode() const { return _mode; }
  // 1 when every link of the object, and everything below, keeps its image equal to itself (so that
  // the object can be shared); cached in the object's association. 0 for an object outside the set.
  short CheckLinks(KORITOVObject* iObject);

protected:
  // A manager that neither shares nor duplicates by itself (mode 0).
  explicit KORCloneManager(KORGeoFactory* iTarget);

  KORMapGeoToAssoc& GetMap() const { return *_map; }
  KORAssociation* FindAssociation(const KORITOVObject* iObject) const;
  // Inserts a new association; the map takes no ownership, the manager deletes it.
  void Insert(KORITOVObject* iObject, KORAssociation* iAssociation);
  // Images are explicit when the target factory is not its own implicit factory.
  int AreImagesExplicit() const { return _imagesExplicit; }
  void SetFactory(KORGeoFactory* iTarget);
  // The first journal information of a report, when one is asked for.
  static bool WantsInfo(KORTOVJournal::Type iType, unsigned char iFlag);
  void ReportImages(KORTOVJournalList* iJournal, KORTOVJournal::Type iType, bool iWithInfo);

private:
  void FindLinks(KORITOVObject* iObject);
  void AnalysisOfLinks(KORITOVObject* iObject);
  // The object's Clone, with the mode of images of added objects.
  KORITOVObject* CloneAdded(KORITOVObject* iObject);
  void DeleteAssociations();

  std::unique_ptr<KORMapGeoToAssoc> _map;
  KORGeoFactory* _target;
  int _mode;
  int _imagesExplicit = 0;
};

#endif
