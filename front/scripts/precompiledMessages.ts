// Build step of the language files: every message is compiled to the syntax tree that vue-i18n's
// runtime formats, so the bundle can leave out vue-i18n's message compiler (the build defines
// __INTLIFY_DROP_MESSAGE_COMPILER__). The texts themselves stay as they are in the source.
import { baseCompile } from '@intlify/message-compiler'
import type { Plugin } from 'vite'

/** The language files: `src/locales/lang/<lang>.ts`, each a default export of nested messages. */
const LANGUAGE_FILE = /\/src\/locales\/lang\/[^/]+\.ts$/

type Messages = { [key: string]: unknown }

/** The syntax tree of one message; a message that does not compile fails the build, naming it. */
export function compileMessage(message: string, path: string): unknown {
  const errors: string[] = []
  const { ast } = baseCompile(message, {
    jit: true,
    location: false,
    onError: (error) => errors.push(error.message),
  })
  if (errors.length > 0) throw new Error(`message ${path} does not compile: ${errors.join('; ')}`)
  return ast
}

/** The same tree of messages with every text replaced by its compiled form. */
export function compileMessages(messages: Messages, path = ''): Messages {
  return Object.fromEntries(
    Object.entries(messages).map(([key, value]) => {
      const at = path === '' ? key : `${path}.${key}`
      if (typeof value === 'string') return [key, compileMessage(value, at)]
      if (value !== null && typeof value === 'object' && !Array.isArray(value)) {
        return [key, compileMessages(value as Messages, at)]
      }
      throw new Error(`message ${at} is neither a text nor a group of messages`)
    }),
  )
}

export function precompiledMessages(): Plugin {
  return {
    name: 'kestrova-precompiled-messages',
    apply: 'build',
    // After the TypeScript transform: the module is plain JavaScript with one default export.
    enforce: 'post',
    config: () => ({
      define: {
        __INTLIFY_DROP_MESSAGE_COMPILER__: 'true',
        __INTLIFY_JIT_COMPILATION__: 'true',
      },
    }),
    async transform(code, id) {
      if (!LANGUAGE_FILE.test(id)) return null
      const source = `data:text/javascript;base64,${Buffer.from(code).toString('base64')}`
      const { default: messages } = (await import(source)) as { default: Messages }
      return { code: `export default ${JSON.stringify(compileMessages(messages))}\n`, map: null }
    },
  }
}
