/*
 * Paints queued pictures one at a time on a worker thread. Under one mutex an order moves from the
 * waiting queue to the picture in hand to the finished list, where the caller collects it; the
 * painting itself runs unlocked. An order found in any of the three is not queued again.
 */
#include "frontend/SpritePainter.h"

#include <algorithm>
#include <utility>

namespace numeria {

SpritePainter::SpritePainter(std::mutex* fontOpening) : fonts_(fontOpening), art_(fonts_) {
    art_.hasPictures();  // opens the emoji font here, so a missing one is logged on this thread
    thread_ = std::thread([this] { run(); });
}

SpritePainter::~SpritePainter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        waiting_.clear();
    }
    wake_.notify_all();
    // The mutex is free again by now: the worker needs it to file its last picture and see
    // stopping_.
    thread_.join();
}

void SpritePainter::ask(const SpriteOrder& order, const SpriteArt& art) {
    {
        const std::lock_guard lock(mutex_);
        const auto same = [&](const Painted& p) { return p.order == order; };
        if (std::any_of(waiting_.begin(), waiting_.end(), same) || std::any_of(painted_.begin(), painted_.end(), same) ||
            std::find(inHand_.begin(), inHand_.end(), order) != inHand_.end())
            return;
        waiting_.push_back(Painted{order, art, nullptr});
    }
    wake_.notify_one();
}

std::vector<SpritePainter::Painted> SpritePainter::takePainted() {
    const std::lock_guard lock(mutex_);
    return std::exchange(painted_, {});
}

bool SpritePainter::busy() const {
    const std::lock_guard lock(mutex_);
    return !waiting_.empty() || !inHand_.empty() || !painted_.empty();
}

void SpritePainter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        Painted job = std::move(waiting_.front());
        waiting_.pop_front();
        // Noted under the same lock that took it off the queue, so ask() and busy() still see it
        // during the painting.
        inHand_.push_back(job.order);
        lock.unlock();
        job.surface = art_.paint(job.art, job.order.width, job.order.height);
        lock.lock();
        inHand_.clear();
        painted_.push_back(std::move(job));
    }
}

}  // namespace numeria
