#ifndef KORCloneManager_h
#define KORCloneManager_h

#include <vector>

class KORGeoFactory;
class KORITOVObject;

// Makes images of modeler objects in a target factory: objects are added (with an imposed image or
// none), a run makes the missing images through each object's Clone, and ReadImage gives them back.
class KORCloneManager
{
public:
  explicit KORCloneManager(KORGeoFactory* iTarget);
  virtual ~KORCloneManager();

  KORCloneManager(const KORCloneManager&) = delete;
  KORCloneManager& operator=(const KORCloneManager&) = delete;

  // Registers iObject for the next run; an object already added keeps its first entry.
  virtual void Add(KORITOVObject* iObject, KORITOVObject* iImage);
  // Makes the image of every added object that has none.
  virtual void Run();
  // The image of an added object (the object itself while it has none); null for an object never added.
  virtual KORITOVObject* ReadImage(KORITOVObject* iObject);

  // The factory in which the images are made.
  KORGeoFactory* GetFactory() const { return _target; }

private:
  struct Entry
  {
    KORITOVObject* object;
    KORITOVObject* image;
  };
  Entry* Find(const KORITOVObject* iObject);

  KORGeoFactory* _target;
  std::vector<Entry> _entries;
};

#endif
