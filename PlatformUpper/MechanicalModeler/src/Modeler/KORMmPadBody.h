#ifndef KORMmPadBody_h
#define KORMmPadBody_h

class KORBRepBody;
class KORBRepFactory;
class KORMmSketch;
class KORTOVJournalList;

// The solid of a pad whose sketch holds one circle or four lines closing a rectangle, extruded by
// iFirstLength along the unit iDirection and iSecondLength against it: a placed cylinder or box (a
// new body, the caller holds its reference). Null for any other profile, a direction off the sketch's
// normal, or a height that is not positive. With a journal, the creation of its cells is reported.
KORBRepBody* KORMmMakePadBody(KORBRepFactory& iFactory, const KORMmSketch& iSketch, double iFirstLength,
                              double iSecondLength, const double iDirection[3],
                              KORTOVJournalList* iJournal = nullptr);

#endif
