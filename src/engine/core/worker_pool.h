// A few threads beside the main one, for work that would otherwise hold up a frame, such as rasterising the pictures a
// window shows when it first opens. The work is handed its inputs and hands back its results: it touches nothing that
// the main thread owns, logs nothing and throws nothing.
#pragma once

#include <cstddef>
#include <functional>

namespace WorkerPool {

// Runs work(0) to work(count - 1) on the workers and on the caller, in any order and several at once, and returns when
// all are done. The caller takes pieces too, rather than wait for workers that a busy machine may be slow to wake: its
// frame lasts until the last piece is done, wherever it runs. With no workers, the caller runs them all.
void ForEach(size_t count, const std::function<void(size_t)>& work);

// How many workers there are: a few, and fewer than the processors, so that the main thread and the drawing keep
// theirs.
int Size();

// The wall time that the caller has waited in ForEach during this frame, its steps and the drawing after them, in
// milliseconds: for the pieces still on the workers once none was left to take, and within the pieces that it took
// for the threads that they handed work to, as librsvg does a blur. The caller's own processor time leaves that wait
// out, though the player's frame lasts it.
double WaitedThisFrameMs();

}  // namespace WorkerPool
