// Plays an input script's lines as the user's own input: trusted mouse and key events that
// Chromium dispatches to the page (Input.dispatchMouseEvent, Input.dispatchKeyEvent) at the
// canvas pixels the lines name. `shot` lines are left out.
import {sleep} from './Chromium.mjs';

const namedCodes = {
  ENTER: 'Enter', ESC: 'Escape', BACKSPACE: 'Backspace', TAB: 'Tab', SPACE: 'Space', HOME: 'Home',
  END: 'End', PGUP: 'PageUp', PGDN: 'PageDown', UP: 'ArrowUp', DOWN: 'ArrowDown', LEFT: 'ArrowLeft',
  RIGHT: 'ArrowRight', INS: 'Insert', DEL: 'Delete', BREAK: 'Pause', CAPSLOCK: 'CapsLock',
  NUMLOCK: 'NumLock', SHIFT: 'ShiftLeft', CTRL: 'ControlLeft', ALT: 'AltLeft',
};
const modifierBits = {ShiftLeft: 8, ControlLeft: 2, AltLeft: 1};

function codeOfName(name) {
  const upper = name.toUpperCase();
  if (/^[A-Z]$/.test(upper)) return 'Key' + upper;
  if (/^[0-9]$/.test(upper)) return 'Digit' + upper;
  if (/^F([1-9]|10)$/.test(upper)) return upper;
  if (namedCodes[upper]) return namedCodes[upper];
  throw new Error('no key named ' + name);
}

// The key and Shift that type a character on the US layout.
const unshifted = {' ': 'Space', '-': 'Minus', '=': 'Equal', '[': 'BracketLeft', ']': 'BracketRight',
  ';': 'Semicolon', "'": 'Quote', '`': 'Backquote', '\\': 'Backslash', ',': 'Comma', '.': 'Period',
  '/': 'Slash'};
const shifted = {'_': 'Minus', '+': 'Equal', '{': 'BracketLeft', '}': 'BracketRight', ':': 'Semicolon',
  '"': 'Quote', '~': 'Backquote', '|': 'Backslash', '<': 'Comma', '>': 'Period', '?': 'Slash',
  '!': 'Digit1', '@': 'Digit2', '#': 'Digit3', '$': 'Digit4', '%': 'Digit5', '^': 'Digit6',
  '&': 'Digit7', '*': 'Digit8', '(': 'Digit9', ')': 'Digit0'};
function strokeOfChar(c) {
  if (/[a-z]/.test(c)) return {code: 'Key' + c.toUpperCase(), shift: false};
  if (/[A-Z]/.test(c)) return {code: 'Key' + c, shift: true};
  if (/[0-9]/.test(c)) return {code: 'Digit' + c, shift: false};
  if (unshifted[c]) return {code: unshifted[c], shift: false};
  if (shifted[c]) return {code: shifted[c], shift: true};
  throw new Error('cannot type ' + JSON.stringify(c));
}

export class TrustedInput {
  // `pace`: milliseconds after each event, so that the program polls between any two.
  constructor(browser, pace = 40) {
    this.browser = browser;
    this.pace = pace;
    this.x = 0;
    this.y = 0;
    this.buttons = 0;
    this.modifiers = 0;
  }

  // Where the canvas lies on the page and the size of the screen it shows.
  async measure() {
    this.canvas = await this.browser.evaluate(`(() => {
      const r = Module.canvas.getBoundingClientRect();
      return {left: r.left, top: r.top, width: r.width, height: r.height,
              pixelsWide: Module.canvas.width, pixelsHigh: Module.canvas.height};
    })()`);
  }

  pagePoint(x, y) {
    const c = this.canvas;
    return {x: c.left + (x + 0.5) * c.width / c.pixelsWide, y: c.top + (y + 0.5) * c.height / c.pixelsHigh};
  }

  async mouse(type, button = 'none') {
    const p = this.pagePoint(this.x, this.y);
    await this.browser.page('Input.dispatchMouseEvent', {
      type, x: p.x, y: p.y, button, buttons: this.buttons, clickCount: type === 'mouseMoved' ? 0 : 1,
      modifiers: this.modifiers,
    });
    await sleep(this.pace);
  }

  async buttonsChange(name, down) {
    for (const [button, bit] of [['left', 1], ['right', 2]]) {
      if (name !== button && name !== 'both') continue;
      this.buttons = down ? this.buttons | bit : this.buttons & ~bit;
      await this.mouse(down ? 'mousePressed' : 'mouseReleased', button);
    }
  }

  async keyEvent(code, down) {
    if (modifierBits[code]) this.modifiers = down ? this.modifiers | modifierBits[code] : this.modifiers & ~modifierBits[code];
    await this.browser.page('Input.dispatchKeyEvent', {
      type: down ? 'rawKeyDown' : 'keyUp', code, key: code, modifiers: this.modifiers,
    });
    await sleep(this.pace);
  }

  async play(scriptText) {
    for (const raw of scriptText.split('\n')) {
      const line = raw.trim();
      if (!line || line.startsWith('#')) continue;
      const [word, ...rest] = line.split(/\s+/);
      const argument = raw.trimStart().slice(word.length + 1);
      switch (word) {
      case 'move': [this.x, this.y] = rest.map(Number); await this.mouse('mouseMoved'); break;
      case 'press': await this.buttonsChange(rest[0], true); break;
      case 'release': await this.buttonsChange(rest[0], false); break;
      case 'click':
        [this.x, this.y] = rest.slice(0, 2).map(Number);
        await this.mouse('mouseMoved');
        await this.buttonsChange(rest[2] || 'left', true);
        await this.buttonsChange(rest[2] || 'left', false);
        break;
      case 'key': case 'keydown': case 'keyup': {
        const codes = rest[0].split('+').map(codeOfName);
        if (word !== 'keyup') for (const code of codes) await this.keyEvent(code, true);
        if (word !== 'keydown') for (const code of codes.reverse()) await this.keyEvent(code, false);
        break;
      }
      case 'type':
        for (const c of argument) {
          const stroke = strokeOfChar(c);
          if (stroke.shift) await this.keyEvent('ShiftLeft', true);
          await this.keyEvent(stroke.code, true);
          await this.keyEvent(stroke.code, false);
          if (stroke.shift) await this.keyEvent('ShiftLeft', false);
        }
        break;
      case 'wait': await sleep(Number(rest[0]) * 4); break;
      case 'shot': break;
      default: throw new Error('cannot play ' + line);
      }
    }
  }
}
