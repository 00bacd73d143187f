// Qt's own connection to the X server, and the ownership of the replies xcb hands out.
#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// The connection of Qt's X11 platform; null on any other platform.
xcb_connection_t* X11Connection();

// xcb allocates each reply with malloc and leaves it to the caller to free.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

template <class Reply> using ReplyPointer = std::unique_ptr<Reply, FreeReply>;
