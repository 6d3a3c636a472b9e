#ifndef KORTOVJournalRequest_h
#define KORTOVJournalRequest_h

// What the history queries of a journal list collect (FindLasts, FindFirsts). Other values behave as
// KORTOVJournalLeaves.
enum KORTOVJournalRequest : int
{
  // Forwards: the last objects by modification that are not deleted.
  KORTOVJournalLeaves = 0,
  // Forwards through creations too; backwards through creations too.
  KORTOVJournalThroughCreations = 1,
  // As 1, with the objects that only served as sources.
  KORTOVJournalWithSources = 2,
  // Every object met, deleted ones included.
  KORTOVJournalAllObjects = 3,
  // Forwards: the created objects.
  KORTOVJournalCreatedObjects = 4
};

#endif
