// The dialog's controls as elements: buttons, labels and the text box; lists are made in
// Lists.js.

Object.assign(LibraryManager.library.$Page, {
  control: function (handle) { return Page.controls[handle]; },

  // The width of a sunken list's edge on each side: .pg-list.pg-sunken in the style sheet.
  listEdge: 2,

  // Buttons, the text box and lists take the focus; a press elsewhere leaves it where it was.
  takesFocus: function (kind) {
    return kind === Page.Kind.Button || kind === Page.Kind.TextBox || kind === Page.Kind.List;
  },

  setText: function (el, text, at) {
    el.textContent = '';
    var chars = Array.from(text);
    if (at < 0 || at >= chars.length) { el.textContent = text; return; }
    el.appendChild(document.createTextNode(chars.slice(0, at).join('')));
    var u = document.createElement('u');
    u.textContent = chars[at];
    el.appendChild(u);
    el.appendChild(document.createTextNode(chars.slice(at + 1).join('')));
  },
});

mergeInto(LibraryManager.library, {
  web_create_control: function (handle, kind, left, top, width, height, text, mnemonicAt, name,
                                flags, rowHeight) {
    var label = UTF8ToString(name);
    var c = {kind: kind, el: null, rows: null, list: [], focusRow: -1, rowHeight: rowHeight / 100};
    var el;
    if (kind === Page.Kind.Button) {
      el = document.createElement('button');
      el.type = 'button';
      el.className = 'pg-ctl pg-btn' + (flags & Page.Flag.DefaultButton ? ' pg-def' : '');
      Page.setText(el, UTF8ToString(text), mnemonicAt);
      el.setAttribute('aria-label', label);
      el.addEventListener('click', function (e) {
        // Keys press buttons through the presenter; only the mouse's clicks come here.
        if (e.detail > 0) Page.push({type: Page.Event.Click, handle: handle});
      });
      el.addEventListener('mousedown', function (e) { if (Page.boxOpen) e.preventDefault(); });
    } else if (kind === Page.Kind.Label) {
      el = document.createElement('div');
      el.className = 'pg-ctl pg-label' + (flags & Page.Flag.Centred ? ' pg-centre' : '');
      Page.setText(el, UTF8ToString(text), mnemonicAt);
    } else if (kind === Page.Kind.TextBox) {
      el = document.createElement('textarea');
      el.className = 'pg-ctl pg-edit';
      el.readOnly = true;
      el.value = UTF8ToString(text);
      el.style.textAlign = flags & Page.Flag.Centred ? 'center' : 'left';
      el.setAttribute('aria-label', label);
    } else if (kind === Page.Kind.List) {
      el = Page.makeList(handle, c, flags, label);
    } else {
      el = document.createElement('div');
      el.className = 'pg-ctl';
    }
    el.setAttribute('data-handle', handle);
    if (kind === Page.Kind.List) el.style.setProperty('--row', c.rowHeight + 'px');
    el.style.left = left + 'px';
    el.style.top = top + 'px';
    el.style.width = width + 'px';
    el.style.height = height + 'px';
    c.height = height;
    c.width = width;
    // A list's sunken edge, as wide as the style sheet draws it.
    c.edge = kind === Page.Kind.List && (flags & Page.Flag.Sunken) ? Page.listEdge : 0;
    if (Page.takesFocus(kind)) el.tabIndex = flags & Page.Flag.TabStop ? 0 : -1;
    if (flags & Page.Flag.Disabled) { el.disabled = true; el.setAttribute('aria-disabled', 'true'); }
    if (flags & Page.Flag.Hidden) el.hidden = true;
    if (flags & Page.Flag.Sunken) el.classList.add('pg-sunken');
    c.el = el;
    Page.controls[handle] = c;
    Page.client.appendChild(el);
    if (kind === Page.Kind.List && (flags & Page.Flag.ListMode)) Page.flowRows(c);
  },

  web_set_control_text: function (handle, text, mnemonicAt) {
    var c = Page.control(handle);
    if (!c) return;
    var s = UTF8ToString(text);
    if (c.kind === Page.Kind.TextBox) {
      c.el.value = s;
      c.el.scrollTop = 0;
    } else {
      Page.setText(c.el, s, mnemonicAt);
    }
  },

  web_set_control_state: function (handle, disabled, hidden) {
    var c = Page.control(handle);
    if (!c) return;
    c.el.disabled = !!disabled;
    if (disabled) c.el.setAttribute('aria-disabled', 'true'); else c.el.removeAttribute('aria-disabled');
    c.el.hidden = !!hidden;
  },

  web_move_control: function (handle, left, top, width, height) {
    var c = Page.control(handle);
    if (!c) return;
    c.el.style.left = left + 'px';
    c.el.style.top = top + 'px';
    c.el.style.width = width + 'px';
    c.el.style.height = height + 'px';
    c.height = height;
    c.width = width;
    Page.revealNear(c);
    if (c.perColumn) Page.flowRows(c);
  },
});
