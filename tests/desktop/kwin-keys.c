// SPDX-FileCopyrightText: 2026 Zandoril developers
// SPDX-License-Identifier: MIT

// Presses keys on KWin's Wayland seat through its fake-input protocol, as a
// player would on a keyboard. Each argument is a chord of Linux key codes
// joined by '+', pressed in order and released in reverse: "56+35" is
// Alt+H. Exits 1 when the compositor offers no fake input.
#include "fake-input-client-protocol.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <wayland-client.h>

static struct org_kde_kwin_fake_input *Input;

static void Global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                   uint32_t version) {
  (void)data;
  if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
    Input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void GlobalRemove(void *data, struct wl_registry *registry, uint32_t name) {
  (void)data;
  (void)registry;
  (void)name;
}

static const struct wl_registry_listener Listener = {Global, GlobalRemove};

// Keys pressed faster than a hand would merge into one repeat.
static void Pause(void) {
  const struct timespec gap = {0, 30 * 1000 * 1000};
  nanosleep(&gap, NULL);
}

int main(int argc, char **argv) {
  struct wl_display *display = wl_display_connect(NULL);
  if (!display) {
    fprintf(stderr, "kwin-keys: no Wayland display\n");
    return 1;
  }
  struct wl_registry *registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &Listener, NULL);
  wl_display_roundtrip(display);
  if (!Input) {
    fprintf(stderr, "kwin-keys: the compositor offers no fake input\n");
    return 1;
  }
  org_kde_kwin_fake_input_authenticate(Input, "Zandoril tests", "types keys into the game");
  for (int i = 1; i < argc; ++i) {
    uint32_t codes[8];
    int count = 0;
    for (char *part = strtok(argv[i], "+"); part && count < 8; part = strtok(NULL, "+"))
      codes[count++] = (uint32_t)strtoul(part, NULL, 10);
    for (int k = 0; k < count; ++k) {
      org_kde_kwin_fake_input_keyboard_key(Input, codes[k], WL_KEYBOARD_KEY_STATE_PRESSED);
      wl_display_roundtrip(display);
      Pause();
    }
    for (int k = count - 1; k >= 0; --k) {
      org_kde_kwin_fake_input_keyboard_key(Input, codes[k], WL_KEYBOARD_KEY_STATE_RELEASED);
      wl_display_roundtrip(display);
      Pause();
    }
  }
  org_kde_kwin_fake_input_destroy(Input);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return 0;
}
