#ifndef KOROperatorResult_h
#define KOROperatorResult_h

// A node of a singly linked chain of operator solutions. A node owns its payload but neither the
// next node nor the geometry its payload points to: chains are freed with Destroy.
class KOROperatorResult
{
public:
  explicit KOROperatorResult(KOROperatorResult* iNext = nullptr) : _next(iNext) {}
  // A copy shares the tail of its source's chain.
  KOROperatorResult(const KOROperatorResult&) = default;
  KOROperatorResult& operator=(const KOROperatorResult&) = default;
  // Frees this node only; the nodes after it stay alive.
  virtual ~KOROperatorResult();

  virtual KOROperatorResult* GetNext() const;
  virtual void SetNext(KOROperatorResult* iNext);

private:
  KOROperatorResult* _next;
};

// Puts iNode (not null) in front of iChain and returns it, the new head.
KOROperatorResult* Add(KOROperatorResult* iChain, KOROperatorResult* iNode);

// Deletes every node of the chain, the last one first; a null head does nothing.
void Destroy(KOROperatorResult* iHead);

#endif
