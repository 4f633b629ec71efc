/*
 * Turns a delay, a condition or a window's opening or closing into a task that then does
 * something. Those that end in a callback go through ActionAfter; DelayTask and TaskAfterWaitUntil
 * await a second task instead, so they finish only when it does.
 */
#include "ui/hub/common_async_tasks.h"

#include "ui/hub/touch_blocker_window.h"

namespace CommonAsyncTasks {
namespace {

// Both parameters are taken by value, so the coroutine owns them while suspended. An empty action
// is skipped, but the wait still runs.
Task<> ActionAfter(Task<> wait, Action action) {
  co_await wait;
  if (action) action();
}

}  // namespace

// 0.0129 becomes 12.9, then 12, then 0.012; anything under a millisecond becomes 0. Without the
// leading :: this would call itself.
Task<> Delay(float time, CancellationToken token) { return ::Delay(std::trunc(time * 1000) / 1000, std::move(token)); }

Task<> DelayAction(float delay, Action action, CancellationToken token) {
  return ActionAfter(CommonAsyncTasks::Delay(delay, std::move(token)), std::move(action));
}

Task<> DelayTask(float delay, std::function<Task<>()> task) {
  co_await Delay(delay);
  co_await task();
}

Task<> DelayTaskAndForget(float delay, std::function<Task<>()> task) {
  // Finishes once the task is started, not when it ends, unlike DelayTask.
  return DelayAction(delay, [task] { Detach(task()); });
}

Task<> ActionAfterWaitUntil(std::function<bool()> predicate, Action action) {
  return ActionAfter(Until(std::move(predicate)), std::move(action));
}

Task<> TaskAfterWaitUntil(std::function<bool()> predicate, Task<> task, CancellationToken token) {
  co_await Until(std::move(predicate), std::move(token));
  co_await task;
}

Task<> ActionAfterWindowClose(const IUIWindow& window, Action action) {
  return ActionAfter(window.WaitForWindowClose(), std::move(action));
}

Task<> ActionAfterWindowOpen(const IUIWindow& window, Action action) {
  return ActionAfter(window.WaitForWindowOpen(), std::move(action));
}

Task<> MoveToMainThread(Action action) { return ActionAfter({}, std::move(action)); }

CancellationToken OnDisableToken(Ref<SceneObject> object) {
  const CancellationSource source;
  // A null object cancels too.
  Detach(ActionAfterWaitUntil([object] { return !object || !object->ActiveInHierarchy(); },
                              [source] { source.Cancel(); }));
  return source.Token();
}

void BlockInput(const DirectReferenceUI<TouchBlockerWindow>& touchBlocker, bool block, bool showLoader) {
  // A task that frees the input as it is torn down at quit finds the blocker already gone, with nothing left to free.
  if (!touchBlocker.window) return;
  touchBlocker.window->SetUp(showLoader);
  touchBlocker.window->SetActive(block);
}

}  // namespace CommonAsyncTasks
