#ifndef KORWireOperator_h
#define KORWireOperator_h

class KORBRepBody;
class KORBRepFactory;
class KORCell;
class KORLine;
class KORTOVJournalList;

// Makes a wire body of one edge: on a line, between its points at its limits (MakeWire); or on the
// curve of a B-rep edge, line or circle, between its vertices (MakeEdgeWire). Run raises
// KORInputError for a null line, limits that give no finite distinct end points, or a cell that is no
// live B-rep edge, and makes nothing then.
class KORWireOperator
{
public:
  KORWireOperator(KORBRepFactory& iFactory, const KORLine* iLine, KORTOVJournalList* iJournal = nullptr);
  KORWireOperator(KORBRepFactory& iFactory, const KORCell* iEdge, KORTOVJournalList* iJournal = nullptr);
  ~KORWireOperator();
  KORWireOperator(const KORWireOperator&) = delete;
  KORWireOperator& operator=(const KORWireOperator&) = delete;

  void Run();
  // The body made by Run, handed over once: the caller holds its reference. Null before Run.
  KORBRepBody* GetResult();

private:
  KORBRepFactory& _factory;
  const KORLine* _line = nullptr;
  const KORCell* _edge = nullptr;
  KORTOVJournalList* _journal;
  KORBRepBody* _result = nullptr;
};

#endif
