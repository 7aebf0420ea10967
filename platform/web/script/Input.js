// The user's input on the page: the keys the dialog takes, and the queue of what the user did
// that the modal loop waits on.

Object.assign(LibraryManager.library.$Page, {
  push: function (e) {
    if (Page.boxOpen && e.type !== Page.Event.Ended) return;
    Page.events.push(e);
    if (Page.wake) {
      var wake = Page.wake;
      Page.wake = null;
      wake(Page.events.shift());
    }
  },

  handleOf: function (el) {
    var c = el && el.closest ? el.closest('[data-handle]') : null;
    return c && Page.frame && Page.frame.contains(c) ? +c.getAttribute('data-handle') : -1;
  },

  // The page's names of the keys the presenter takes; numbers when the script is built.
  keyCodes: (function (K) {
    return {Tab: K.Tab, Enter: K.Enter, Escape: K.Escape, ' ': K.Space, PageUp: K.PageUp,
            PageDown: K.PageDown, End: K.End, Home: K.Home, ArrowLeft: K.Left, ArrowUp: K.Up,
            ArrowRight: K.Right, ArrowDown: K.Down, F1: K.F1, F4: K.F4};
  })(LibraryManager.library.$Page.Key),

  onKey: function (e) {
    if (Page.boxOpen) return Page.boxKey(e);
    if (!Page.frame || !Page.running) return;
    var handle = Page.handleOf(document.activeElement);
    var inFrame = handle >= 0 || (Page.frame.contains(document.activeElement));
    if (!inFrame && e.key !== 'F1') return;
    // WebKit names some keys with Shift held only by where they are: Shift+Tab is key
    // "Unidentified", code "Tab".
    var vk = Page.keyCodes[e.key] ||
             (e.key === 'Unidentified' ? Page.keyCodes[e.code] : 0) ||
             (e.code === 'NumpadAdd' ? Page.Key.Add : 0);
    var M = Page.Modifier;
    var mods = (e.shiftKey ? M.Shift : 0) | (e.ctrlKey || e.metaKey ? M.Ctrl : 0) |
               (e.altKey ? M.Alt : 0);
    var ch = 0;
    if (e.altKey && !e.ctrlKey) {
      var m = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(e.code || '');
      if (m) ch = (m[1] || m[2]).toLowerCase().charCodeAt(0);
    } else if (e.key && e.key.length <= 2 && e.key.codePointAt(0) >= 32 &&
               String.fromCodePoint(e.key.codePointAt(0)) === e.key) {
      ch = e.key.codePointAt(0);
    }
    var K = Page.Key;
    var dialogKey = vk === K.Tab || vk === K.Enter || vk === K.Escape || vk === K.F1 ||
                    (vk === K.F4 && e.altKey) || (e.altKey && !e.ctrlKey && ch);
    var kind = handle >= 0 ? Page.controls[handle].kind : -1;
    // The text box keeps its own keys (selection, copying); lists and buttons take theirs, and
    // a list Ctrl with the keypad's plus.
    var controlKey = (kind === Page.Kind.Button || kind === Page.Kind.List) &&
                     (!(mods & M.Ctrl) || (kind === Page.Kind.List && vk === Page.Key.Add)) &&
                     (vk || ch);
    if (!dialogKey && !controlKey) return;
    e.preventDefault();
    e.stopPropagation();
    Page.push({type: Page.Event.Key, handle: handle, key: vk, mods: mods, ch: ch,
               time: performance.now()});
  }
});

mergeInto(LibraryManager.library, {
  web_focus_control: function (handle) {
    var c = Page.control(handle);
    // A list pressed mostly has the focus already; giving it again changes nothing.
    if (c && document.activeElement !== c.el) c.el.focus({preventScroll: true});
  },

  web_next_event: function (ptr) {
    return Asyncify.handleSleep(function (wakeUp) {
      function write(e) {
        var p = ptr >> 2;
        HEAP32[p] = e.type | 0;
        HEAP32[p + 1] = e.handle === undefined ? -1 : e.handle;
        HEAP32[p + 2] = e.row === undefined ? -1 : e.row;
        HEAP32[p + 3] = e.key | 0;
        HEAP32[p + 4] = e.mods | 0;
        HEAP32[p + 5] = e.ch | 0;
        HEAP32[p + 6] = e.flags | 0;
        HEAPF64[(ptr + 32) >> 3] = e.time || 0;
        wakeUp();
      }
      Page.flush();
      // The loop has done everything asked of it; a benchmark watches for this.
      if (Page.onIdle) Page.onIdle();
      if (Page.events.length) {
        var e = Page.events.shift();
        // Later, so that the page can draw what the last event changed.
        setTimeout(function () { write(e); }, 0);
      } else {
        Page.wake = write;
      }
    });
  },

  web_end_modal: function () {
    Page.running = false;
    Page.push({type: Page.Event.Ended});
    Page.events = [];
  },
});
