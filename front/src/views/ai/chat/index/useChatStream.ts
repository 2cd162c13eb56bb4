// Sending a message and reading its streamed answer. One reply at a time: a send (a refresh
// included) is refused while a reply runs, so the running stream always stays stoppable and its
// text never mixes with another's. Each answer has its own text roll.

import type { Ref } from 'vue'
import { reactive, ref } from 'vue'

import type { ChatMessageVO, MessageSegment } from '@/api/ai/chat/message'
import { sendChatMessageStream } from '@/api/ai/chat/my'
import { useMessage } from '@/hooks/web/useMessage'
import { readStreamEvent } from '@/views/ai/utils/streamEvents'

import { TextRoll } from './textRoll'

interface ChatPiece {
  send: ChatMessageVO
  receive: ChatMessageVO & { segments?: MessageSegment[] }
}

export interface ChatStreamPage {
  activeConversationId: Ref<number | null>
  activeMessageList: Ref<ChatMessageVO[]>
  enableContext: Ref<boolean>
  scrollToBottom: () => void
  clearPrompt: () => void
}

export function useChatStream(page: ChatStreamPage) {
  const message = useMessage()
  const conversationInProgress = ref(false)
  /** Milliseconds before the first character of an answer. */
  const textSpeed = ref(50)
  let conversationInAbortController: AbortController | undefined
  let roll: TextRoll | undefined

  /** Ends a reply's stream; its roll shows the rest at 10 ms a character. */
  function stopStream(controller = conversationInAbortController): void {
    controller?.abort()
    if (controller === conversationInAbortController) {
      conversationInProgress.value = false
      roll?.endStream()
    }
  }

  /** Shows the rest of the last answer at once (a switch of conversation). */
  function finishRoll(): void {
    roll?.finish()
  }

  async function doSendMessage(text: string): Promise<boolean> {
    if (conversationInProgress.value) {
      await message.alert('回答中，不能发送!')
      return false
    }
    const content = text.trim()
    if (!content) {
      message.error('发送失败，原因：内容为空！')
      return false
    }
    const conversationId = page.activeConversationId.value
    if (!conversationId) {
      message.error('还没创建对话，不能发送!')
      return false
    }
    page.clearPrompt()
    roll?.finish()
    const controller = new AbortController()
    conversationInAbortController = controller
    conversationInProgress.value = true

    const now = Date.now()
    const question = reactive<ChatMessageVO>({ id: -1, conversationId, type: 'user', content, createTime: now })
    const answer = reactive<ChatMessageVO>({ id: -2, conversationId, type: 'assistant', content: '思考中...', createTime: now })
    page.activeMessageList.value.push(question, answer)
    page.scrollToBottom()
    const ownRoll = new TextRoll((shown) => (answer.content = shown), page.scrollToBottom, textSpeed.value)
    roll = ownRoll
    ownRoll.start()

    let placeholders = true
    const onPiece = ({ send, receive }: ChatPiece) => {
      if (!receive?.content) return
      if (placeholders) {
        placeholders = false
        const list = page.activeMessageList.value
        const at = list.indexOf(question)
        const stored = reactive<ChatMessageVO>({ ...receive, content: '' })
        if (at >= 0 && list[at + 1] === answer) list.splice(at, 2, reactive({ ...send }), stored)
        ownRoll.retarget((shown) => (stored.content = shown))
      }
      ownRoll.append(receive.content)
      page.scrollToBottom()
    }

    try {
      await sendChatMessageStream(conversationId, content, controller.signal, page.enableContext.value, {
        onMessage: (data) => {
          const event = readStreamEvent<ChatPiece>(data)
          if (event.kind === 'skip') console.warn('[对话] 跳过无法识别的事件:', event.reason)
          else if (event.kind === 'error') void message.alert(`对话异常! ${event.message}`)
          else if (event.data) onPiece(event.data)
        },
        onClose: () => stopStream(controller),
      })
    } catch (error) {
      if (!controller.signal.aborted) void message.alert(`对话异常! ${error instanceof Error ? error.message : String(error)}`)
    } finally {
      stopStream(controller)
    }
    return true
  }

  return { conversationInProgress, textSpeed, doSendMessage, stopStream, finishRoll }
}
