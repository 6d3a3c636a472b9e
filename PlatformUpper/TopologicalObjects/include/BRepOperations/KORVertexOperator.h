#ifndef KORVertexOperator_h
#define KORVertexOperator_h

class KORBRepBody;
class KORBRepFactory;
class KORPoint;
class KORTOVJournalList;

// Makes a body of one vertex at a point. Run raises KORInputError for a null point or one with a
// coordinate that is not finite, and makes nothing then.
class KORVertexOperator
{
public:
  KORVertexOperator(KORBRepFactory& iFactory, const KORPoint* iPoint, KORTOVJournalList* iJournal = nullptr);
  ~KORVertexOperator();
  KORVertexOperator(const KORVertexOperator&) = delete;
  KORVertexOperator& operator=(const KORVertexOperator&) = delete;

  void Run();
  // The body made by Run, handed over once: the caller holds its reference. Null before Run.
  KORBRepBody* GetResult();

private:
  KORBRepFactory& _factory;
  const KORPoint* _point;
  KORTOVJournalList* _journal;
  KORBRepBody* _result = nullptr;
};

#endif
