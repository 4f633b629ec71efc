// Level events that wait for a customer, found by the index of its spawn or by the start of its kind's name. Each
// needs the level to run, so each starts it.
#pragma once

#include "simulation/level_events/level_event.h"
#include "simulation/stations/station_type.h"

class Customer;
// A declaration is enough for the references held here. The one method that looks inside a station
// info, StationType() of the scripted event, is therefore defined in the source file.
class ItemStationInfo;
class StationInfo;

// --- What the controllers read

// Until the customer heads for the register.
class ICustomerAtRegisterEvent : public virtual ILevelEvent {
 public:
  // Counts from zero in the list of spawned customers. An index beyond those spawned so far keeps
  // the event waiting.
  virtual int32_t CustomerIndex() const = 0;
};

// Until the customer occupies a station, whichever: the station fields only say which one the script means.
class ICustomerAtStationEvent : public virtual ILevelEvent {
 public:
  virtual int32_t CustomerIndex() const = 0;
  virtual int32_t StationIndex() const = 0;
  // The type is written with :: because the method of the same name hides it within the class.
  virtual ::StationType StationType() const = 0;
  virtual bool UseStationIndex() const = 0;
  // Chooses CustomerName over CustomerIndex. It also makes the test stricter: a customer found by
  // name does not count while at the waiting area.
  virtual bool FindWithName() const = 0;
  // Read only when FindWithName is true. It is returned by reference, so an implementation must
  // return a string that outlives the call, as the fields below do.
  virtual const std::string& CustomerName() const = 0;
};

// Until the customer has made more requests than RequestIndex.
class ICustomerHasRequestEvent : public virtual ILevelEvent {
 public:
  virtual int32_t CustomerIndex() const = 0;
  // The position of the awaited request, from zero. The wait needs a request count above it, so 1
  // stands for the second request.
  virtual int32_t RequestIndex() const = 0;
  virtual const std::string& CustomerName() const = 0;
  virtual bool FindWithName() const = 0;
};

// Until the customer's requested item is the one that the RequestedItem station info produces. How
// many requests came before makes no difference.
class ICustomerHasRequestedSpecificItemEvent : public virtual ILevelEvent {
 public:
  // Followed without a null check once the customer has been found, so an event of this kind must
  // have it set.
  virtual Ref<ItemStationInfo> RequestedItem() const = 0;
  virtual int32_t CustomerIndex() const = 0;
  virtual const std::string& CustomerName() const = 0;
  virtual bool FindWithName() const = 0;
};

// Until the customer has reached the waiting area. Its Name, when it has one, is the customer's.
class ICustomerInWaitingAreaEvent : public virtual ILevelEvent {
 public:
  // Used only when the event's Name is empty.
  virtual int32_t CustomerIndex() const = 0;
  virtual bool FindWithName() const = 0;
};

// Until the customer at this spawn index is satisfied. There is no lookup by name for this wait.
class ICustomerSatisfiedEvent : public virtual ILevelEvent {
 public:
  virtual int32_t CustomerIndex() const = 0;
};

// Until the customer's patience is at least Patience, or below it.
class ICustomerPatienceReachedEvent : public virtual ILevelEvent {
 public:
  virtual int32_t CustomerIndex() const = 0;
  // True waits for patience at or above the threshold, false for patience strictly below it.
  virtual bool Greater() const = 0;
  // A whole number, turned into a float to be compared with the customer's current patience, which
  // may lie between two whole numbers.
  virtual int32_t Patience() const = 0;
};

// Until the companion of the customer that Name names is busy.
class ICustomerCompanionIsInteractingEvent : public virtual ILevelEvent {};

// --- As scripts write them

class CustomerAtRegisterEvent : public LevelEvent, public ICustomerAtRegisterEvent {
 public:
  int32_t CustomerIndex() const override { return customerIndex; }

  // Left at 0, the event waits for the first customer to spawn.
  int32_t customerIndex = 0;
  // Every data member of a scripted event in this header is named in its FIELDS list, so a field
  // added to one belongs in the list too. The events made in code have no such list.
  FIELDS(customerIndex)
};

class CustomerAtStationEvent : public LevelEvent, public ICustomerAtStationEvent {
 public:
  int32_t CustomerIndex() const override { return customerIndex; }
  int32_t StationIndex() const override { return stationIndex; }
  ::StationType StationType() const override;
  bool UseStationIndex() const override { return useStationIndex; }
  bool FindWithName() const override { return findWithName; }
  const std::string& CustomerName() const override { return customerName; }

  int32_t customerIndex = 0;
  // May be left empty, in which case StationType() returns the value-initialised type.
  OptionalRef<StationInfo> stationType;
  bool useStationIndex = false;
  int32_t stationIndex = 0;
  // While this is false, customerName has no effect and customerIndex picks the customer.
  bool findWithName = false;
  std::string customerName;
  FIELDS(customerIndex, stationType, useStationIndex, stationIndex, findWithName, customerName)
};

// With its defaults this waits for the first request of the first customer. Setting requestIndex
// to 1 and leaving the rest waits for that customer's second.
class CustomerHasRequestEvent : public LevelEvent, public ICustomerHasRequestEvent {
 public:
  int32_t CustomerIndex() const override { return customerIndex; }
  int32_t RequestIndex() const override { return requestIndex; }
  const std::string& CustomerName() const override { return customerName; }
  bool FindWithName() const override { return findWithName; }

  int32_t customerIndex = 0;
  bool findWithName = false;
  std::string customerName;
  int32_t requestIndex = 0;
  FIELDS(customerIndex, findWithName, customerName, requestIndex)
};

class CustomerHasRequestedSpecificItemEvent : public LevelEvent, public ICustomerHasRequestedSpecificItemEvent {
 public:
  Ref<ItemStationInfo> RequestedItem() const override { return requestedItem; }
  int32_t CustomerIndex() const override { return customerIndex; }
  const std::string& CustomerName() const override { return customerName; }
  bool FindWithName() const override { return findWithName; }

  // Has no usable default, unlike the other fields: the wait reads through it.
  Ref<ItemStationInfo> requestedItem;
  int32_t customerIndex = 0;
  std::string customerName;
  bool findWithName = false;
  FIELDS(requestedItem, customerIndex, customerName, findWithName)
};

// Its name attribute is the customer's.
class CustomerInWaitingAreaEvent : public LevelEvent, public ICustomerInWaitingAreaEvent {
 public:
  int32_t CustomerIndex() const override { return customerIndex; }
  bool FindWithName() const override { return findWithName; }

  int32_t customerIndex = 0;
  // Does not decide how the customer is found; an empty or filled name does.
  bool findWithName = false;
  FIELDS(customerIndex, findWithName)
};

class CustomerSatisfiedEvent : public LevelEvent, public ICustomerSatisfiedEvent {
 public:
  int32_t CustomerIndex() const override { return customerIndex; }

  int32_t customerIndex = 0;
  FIELDS(customerIndex)
};

class CustomerPatienceReachedEvent : public LevelEvent, public ICustomerPatienceReachedEvent {
 public:
  int32_t CustomerIndex() const override { return customerIndex; }
  bool Greater() const override { return greater; }
  int32_t Patience() const override { return patience; }

  int32_t customerIndex = 0;
  int32_t patience = 0;
  // When left out, the event waits for patience to drop below the threshold, not to reach it.
  bool greater = false;
  FIELDS(customerIndex, patience, greater)
};

// Its name attribute is the customer's.
class CustomerCompanionIsInteractingEvent : public LevelEvent, public ICustomerCompanionIsInteractingEvent {};

// --- Made in code

class NewCustomerAtRegisterEvent : public PlainLevelEvent, public ICustomerAtRegisterEvent {
 public:
  int32_t CustomerIndex() const override { return customerIndex; }

  int32_t customerIndex = 0;
};

// Holds the station type itself instead of a station info, so StationType() has no empty case to
// handle. The wait is the same as for the scripted event.
class NewCustomerAtStationEvent : public PlainLevelEvent, public ICustomerAtStationEvent {
 public:
  int32_t CustomerIndex() const override { return customerIndex; }
  int32_t StationIndex() const override { return stationIndex; }
  ::StationType StationType() const override { return stationType; }
  bool UseStationIndex() const override { return useStationIndex; }
  bool FindWithName() const override { return findWithName; }
  const std::string& CustomerName() const override { return customerName; }

  int32_t customerIndex = 0;
  bool useStationIndex = false;
  int32_t stationIndex = 0;
  ::StationType stationType{};
  bool findWithName = false;
  std::string customerName;
};

// Set findWithName together with customerName: a name on its own is ignored, and the flag on its
// own looks for an empty name.
class NewCustomerHasRequestEvent : public PlainLevelEvent, public ICustomerHasRequestEvent {
 public:
  int32_t CustomerIndex() const override { return customerIndex; }
  int32_t RequestIndex() const override { return requestIndex; }
  const std::string& CustomerName() const override { return customerName; }
  bool FindWithName() const override { return findWithName; }

  int32_t customerIndex = 0;
  int32_t requestIndex = 0;
  std::string customerName;
  bool findWithName = false;
};

// Leave the event's name empty to have customerIndex used; any name takes precedence over it.
class NewCustomerInWaitingAreaEvent : public PlainLevelEvent, public ICustomerInWaitingAreaEvent {
 public:
  int32_t CustomerIndex() const override { return customerIndex; }
  bool FindWithName() const override { return findWithName; }

  bool findWithName = false;
  int32_t customerIndex = 0;
};

class NewCustomerSatisfiedEvent : public PlainLevelEvent, public ICustomerSatisfiedEvent {
 public:
  int32_t CustomerIndex() const override { return customerIndex; }

  int32_t customerIndex = 0;
};

// Set patience and greater together. With both at their defaults the wait is for patience below 0.
class NewCustomerPatienceReachedEvent : public PlainLevelEvent, public ICustomerPatienceReachedEvent {
 public:
  int32_t CustomerIndex() const override { return customerIndex; }
  bool Greater() const override { return greater; }
  int32_t Patience() const override { return patience; }

  int32_t customerIndex = 0;
  int32_t patience = 0;
  bool greater = false;
};
