#pragma once

// Which SDL renderer a window draws with. The default is OpenGL on a graphics device and the
// software renderer where OpenGL would run on a software rasteriser or there is no device;
// SDL_RENDER_DRIVER, when set, chooses instead.
enum class RendererChoice { Default, Software, OpenGl };
