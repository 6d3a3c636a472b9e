#ifndef KORSkinOperator_h
#define KORSkinOperator_h

class KORBRepBody;
class KORBRepFactory;
class KORPlane;
class KORTOVJournalList;

// Makes a skin body of one face on a plane, bounded by the plane's limits: four line edges, an open
// shell, no volume. The face follows the plane's normal and its loop runs counterclockwise about it
// from the point of the low limits. Run raises KORInputError for a null plane, limits that are not
// finite or bound no area, and makes nothing then.
class KORSkinOperator
{
public:
  KORSkinOperator(KORBRepFactory& iFactory, const KORPlane* iPlane, KORTOVJournalList* iJournal = nullptr);
  ~KORSkinOperator();
  KORSkinOperator(const KORSkinOperator&) = delete;
  KORSkinOperator& operator=(const KORSkinOperator&) = delete;

  void Run();
  // The body made by Run, handed over once: the caller holds its reference. Null before Run.
  KORBRepBody* GetResult();

private:
  KORBRepFactory& _factory;
  const KORPlane* _plane;
  KORTOVJournalList* _journal;
  KORBRepBody* _result = nullptr;
};

#endif
